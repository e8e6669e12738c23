// A static file server for the web build on the loopback interface, on a free port.
// `node serve.js [DIR] [PORT]` serves a build by hand; play.js uses serve() itself.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.png': 'image/png' };

function serve(dir, port = 0) {
    const root = path.resolve(dir);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = path.join(root, name === '/' ? 'index.html' : name);
        // Only files inside the served folder.
        if (!file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        fs.readFile(file, (error, body) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-store' });
            response.end(body);
        });
    });
    return new Promise((resolve) => {
        server.listen(port, '127.0.0.1', () => {
            const url = `http://127.0.0.1:${server.address().port}/`;
            resolve({ url, close: () => server.close() });
        });
    });
}

if (require.main === module) {
    const dir = process.argv[2] || path.join(__dirname, '../../build/web');
    serve(dir, Number(process.argv[3] || 8080)).then((s) => console.log(`serving ${dir} at ${s.url}`));
}

module.exports = { serve };
