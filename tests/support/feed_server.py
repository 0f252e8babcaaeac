#!/usr/bin/env python3
"""A feed server for the tests, on 127.0.0.1 only: serves the files of --dir with http.server, and a few
misbehaving addresses. It writes its port to --port-file and stops by itself after --lifetime seconds.

  /hang/...          accepts and never answers
  /cut/NAME          promises NAME's whole length, sends half of it, and closes
  /status/CODE/...   answers with that status and a short body (none for 204 and 304)
  /redirect?to=URL   302 to URL (any scheme)
  /slow/MS/NAME      waits MS milliseconds, then serves NAME
"""
import argparse
import functools
import http.server
import os
import threading
import time
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        url = urllib.parse.urlparse(self.path)
        parts = url.path.strip("/").split("/")
        if parts[0] == "hang":
            time.sleep(self.server.lifetime)
            return
        if parts[0] == "cut" and len(parts) > 1:
            with open(os.path.join(self.directory, *parts[1:]), "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if parts[0] == "slow" and len(parts) > 2:
            time.sleep(min(float(parts[1]), 10000) / 1000)
            self.path = "/" + "/".join(parts[2:])
            return super().do_GET()
        if parts[0] == "status" and len(parts) > 1:
            body = b"" if parts[1] in ("204", "304") else b"<error>no feed here</error>"
            self.send_response(int(parts[1]))
            if body:
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if parts[0] == "redirect":
            target = urllib.parse.parse_qs(url.query).get("to", [""])[0]
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dir", required=True)
    p.add_argument("--port-file", required=True)
    p.add_argument("--lifetime", type=float, default=120)
    a = p.parse_args()
    handler = functools.partial(Handler, directory=a.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.handle_error = lambda request, address: None  # clients that hang up early are expected
    server.lifetime = a.lifetime
    threading.Timer(a.lifetime, lambda: os._exit(0)).start()
    tmp = a.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(tmp, a.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
