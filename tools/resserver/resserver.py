#!/usr/bin/env python3
"""A resource server test peer: serves a folder over HTTP on loopback.

Usage: resserver.py FOLDER [PORT]  (port 0, the default, picks a free one)
       resserver.py --help

Prints "port N" on its first line once it listens.  A file FILE.truncate
beside a served FILE makes FILE's answer announce the whole length but stop
halfway, as a dropped connection would; a file FILE.slow makes FILE's answer
wait two seconds first; a file FILE.status holding a number makes FILE's
answer that HTTP status with no body (204 for a success without content, 503
for a refusal), whether FILE exists or not; a file FILE.type makes FILE's
answer carry its text as the Content-Type.  Ends on SIGTERM or SIGINT.
"""
import functools
import http.server
import os
import signal
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path + ".status"):
            with open(path + ".status") as f:
                status = int(f.read().strip())
            self.send_response(status)
            if status not in (204, 205, 304):
                self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if os.path.isfile(path) and os.path.isfile(path + ".slow"):
            time.sleep(2)
        if os.path.isfile(path) and os.path.isfile(path + ".truncate"):
            with open(path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if os.path.isfile(path) and os.path.isfile(path + ".type"):
            with open(path + ".type") as f:
                content_type = f.read().strip()
            with open(path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()


def main():
    args = sys.argv[1:]
    if args and args[0] in ("--help", "-h"):
        print(__doc__)
        return 0
    if not 1 <= len(args) <= 2 or args[0].startswith("-"):
        print(__doc__, file=sys.stderr)
        return 2
    folder = args[0]
    if not os.path.isdir(folder):
        print("resserver: no folder %s to serve" % folder, file=sys.stderr)
        return 2
    try:
        port = int(args[1]) if len(args) > 1 else 0
        if not 0 <= port <= 65535:
            raise ValueError(port)
    except ValueError:
        print("resserver: the port is a number from 0 to 65535, not %s" % args[1], file=sys.stderr)
        return 2
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print("port", server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except (KeyboardInterrupt, SystemExit):
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
