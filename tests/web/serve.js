// A static file server for the web build on the loopback interface, on a free port, serving as a
// host should (README, "In a browser"): a file's .br or .gz beside it when the browser takes that
// encoding, and every file revalidated by its ETag, since the page's service worker keeps the
// build for offline play. `node serve.js [DIR] [PORT]` serves a build by hand; play.js uses serve().
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The precompressed file the request accepts, else the file itself.
function pick(file, accepted) {
    for (const [encoding, suffix] of encodings)
        if (accepted.includes(encoding) && fs.existsSync(file + suffix)) return { file: file + suffix, encoding };
    return { file, encoding: null };
}

function serve(dir, port = 0) {
    const root = path.resolve(dir);
    let sent = 0;
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = path.join(root, name === '/' ? 'index.html' : name);
        // Only files inside the served folder.
        if (!file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        const chosen = pick(file, String(request.headers['accept-encoding'] || ''));
        fs.stat(chosen.file, (statError, stat) => {
            if (statError || !stat.isFile()) {
                response.writeHead(404).end();
                return;
            }
            const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
            const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
            if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
            if (request.headers['if-none-match'] === tag) {
                response.writeHead(304, headers).end();
                return;
            }
            fs.readFile(chosen.file, (error, body) => {
                if (error) {
                    response.writeHead(404).end();
                    return;
                }
                response.writeHead(200, { ...headers, 'Content-Length': body.length });
                response.end(body);
                sent += body.length;
            });
        });
    });
    return new Promise((resolve) => {
        server.listen(port, '127.0.0.1', () => {
            const url = `http://127.0.0.1:${server.address().port}/`;
            // sent(): the bodies' bytes so far, what crossed the link whoever asked (page or worker).
            resolve({ url, sent: () => sent, close: () => server.close() });
        });
    });
}

if (require.main === module) {
    const dir = process.argv[2] || path.join(__dirname, '../../build/web');
    serve(dir, Number(process.argv[3] || 8080)).then((s) => console.log(`serving ${dir} at ${s.url}`));
}

module.exports = { serve };
