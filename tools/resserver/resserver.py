#!/usr/bin/env python3
"""A resource server test peer: serves a folder over HTTP on loopback.

Usage: resserver.py FOLDER [PORT]  (port 0, the default, picks a free one)

Prints "port N" on its first line once it listens.  A file FILE.truncate
beside a served FILE makes FILE's answer announce the whole length but stop
halfway, as a dropped connection would; a file FILE.slow makes FILE's answer
wait two seconds first.  Ends on SIGTERM or SIGINT.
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
        super().do_GET()


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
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
