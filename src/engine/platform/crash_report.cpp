#include "engine/platform/crash_report.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
// glibc's; the web build's C library has none and its reports go without a stack.
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define RAGBRAWL_HAVE_BACKTRACE 1
#endif
// Browsers run no signal handler on a stack of its own (the web build's C library has no
// sigaltstack); there the handlers run on the game's stack.
#ifndef __EMSCRIPTEN__
#define RAGBRAWL_HAVE_SIGNAL_STACK 1
#endif

#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/recent_lines.h"
#include "engine/platform/bounded_file.h"

namespace rb {

namespace {
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr const char* kSeenFile = "crash-reports-seen";

constexpr int kSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];

char folderPath[4096];
// What handled the signals before (the default, or a sanitizer's reporter), to hand over to.
struct sigaction previousActions[kSignalCount];
char exceptionText[512];
#ifdef RAGBRAWL_HAVE_SIGNAL_STACK
// A stack of its own, so that a stack overflow can still be reported.
alignas(16) char signalStack[64 * 1024];
#endif

void Put(int fd, const char* text) {
    size_t size = std::strlen(text);
    while (size > 0) {
        const ssize_t written = write(fd, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<size_t>(written);
    }
}

// Decimal digits of `value`, at least `width` of them, into `out`; returns the end.
char* Digits(char* out, long value, int width) {
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 20);
    while (n < width) reversed[n++] = '0';
    while (n > 0) *out++ = reversed[--n];
    return out;
}

// "YYYYMMDD-HHMMSS" in UTC from the epoch seconds, by arithmetic only (gmtime is not signal-safe).
char* UtcStamp(char* out, long seconds) {
    long days = seconds / 86400;
    const long rest = seconds % 86400;
    // Civil date from a day count (H. Hinnant's algorithm).
    days += 719468;
    const long era = days / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yearOfEra + era * 400 + (month <= 2);
    out = Digits(out, year, 4);
    out = Digits(out, month, 2);
    out = Digits(out, day, 2);
    *out++ = '-';
    out = Digits(out, rest / 3600, 2);
    out = Digits(out, rest / 60 % 60, 2);
    out = Digits(out, rest % 60, 2);
    return out;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        case SIGFPE:
            return "SIGFPE (arithmetic error)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGABRT:
            return "SIGABRT (aborted)";
        default:
            return "a fatal signal";
    }
}

int OpenReport() {
    char path[sizeof folderPath + 64];
    char* end = path;
    for (const char* c = folderPath; *c;) *end++ = *c++;
    for (const char* c = "/crash-"; *c;) *end++ = *c++;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    end = UtcStamp(end, static_cast<long>(now.tv_sec));
    char* stampEnd = end;
    for (const char* c = ".txt"; *c;) *end++ = *c++;
    *end = '\0';
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) return fd;
    // Two crashes in one second (a crash in the handler of another): the process id tells them apart.
    end = stampEnd;
    *end++ = '-';
    end = Digits(end, static_cast<long>(getpid()), 1);
    for (const char* c = ".txt"; *c;) *end++ = *c++;
    *end = '\0';
    return open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
}

void WriteReport(int signal) {
    const int fd = OpenReport();
    if (fd < 0) return;
    Put(fd, "Ragbrawl " RAGBRAWL_VERSION " stopped: ");
    Put(fd, SignalName(signal));
    Put(fd, "\n");
    if (exceptionText[0]) {
        Put(fd, "Uncaught exception: ");
        Put(fd, exceptionText);
        Put(fd, "\n");
    }
    Put(fd, "\nStack trace:\n");
#ifdef RAGBRAWL_HAVE_BACKTRACE
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
#else
    Put(fd, "(not available on this platform)\n");
#endif
    Put(fd, "\nLast log lines:\n");
    RecentLines::WriteTo(fd);
    close(fd);
}

void OnFatalSignal(int signal) {
    WriteReport(signal);
    // The one before goes on from here: the default action ends the process as the signal meant.
    for (int i = 0; i < kSignalCount; ++i)
        if (kFatalSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
    raise(signal);
}

void OnTerminate() {
    // Not inside a signal handler yet: the message can still be read out.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            std::strncpy(exceptionText, e.what(), sizeof exceptionText - 1);
        } catch (...) {
            std::strncpy(exceptionText, "(not a std::exception)", sizeof exceptionText - 1);
        }
    }
    std::abort();
}
}  // namespace

bool CrashReport::Install(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = folder.string();
    if (ec || path.empty() || path.size() >= sizeof folderPath) {
        Log::Warning("No crash reports: cannot use the folder {0}", path);
        return false;
    }
    std::memcpy(folderPath, path.c_str(), path.size() + 1);
    // Once only: a second time would hand the signals over to this very handler.
    static bool installed = false;
    if (installed) return true;
    installed = true;
#ifdef RAGBRAWL_HAVE_BACKTRACE
    // The first backtrace loads its unwinder, which allocates: better now than in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
#endif

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
#ifdef RAGBRAWL_HAVE_SIGNAL_STACK
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    sigaltstack(&stack, nullptr);
    action.sa_flags = SA_ONSTACK;
#endif
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) sigaction(kFatalSignals[i], &action, &previousActions[i]);
    std::set_terminate(OnTerminate);
    return true;
}

void CrashReport::MentionEarlierCrash(const std::filesystem::path& folder) {
    std::error_code ec;
    std::string newest;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("crash-", 0) == 0 && entry.path().extension() == ".txt" && name > newest)
            newest = name;
    }
    if (newest.empty()) return;
    const auto seenPath = folder / kSeenFile;
    std::string refusal;
    const std::string seen = ReadBoundedFile(seenPath, FileLimits::kSmallText, refusal).value_or("");
    if (newest <= seen.substr(0, seen.find_first_of(" \n"))) return;
    Log::Warning("The game crashed in an earlier run; the report is {0}", (folder / newest).string());
    std::ofstream(seenPath, std::ios::trunc) << newest << "\n";
}

}  // namespace rb
