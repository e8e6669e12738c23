// Keeps the content library non-empty while it has no builders.
