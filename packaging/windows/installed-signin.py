#!/usr/bin/env python3
"""The installed mirute.exe signs a pupil in and writes the record file.

Starts `mirute.exe --serve` from the installed folder under Wine (in the
prefix of $WINEPREFIX) on 127.0.0.1, and signs a pupil in as a page does,
over the served drill's WebSocket (a plain client of the standard library:
hello, then signin). The program reads the record folders of its install
(%ProgramData%\\mirute\\RECDRV.DAT); the check then finds the pupil's
record file, with its header line in Shift_JIS and CR LF, in the record
folder and the copy in the second folder, both given as Linux paths.
  installed-signin.py INSTALLED_BIN RECORD_FOLDER SECOND_FOLDER
Loopback only; every wait is bounded.
"""
import base64
import json
import os
import signal
import socket
import subprocess
import sys
import time

PUPIL = 'さくら'


def fail(text):
    print('installed-signin: ' + text, file=sys.stderr)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Socket:
    """A WebSocket client of text frames, as much as the drill needs."""

    def __init__(self, port):
        deadline = time.time() + 90
        while True:
            try:
                self.s = socket.create_connection(('127.0.0.1', port), timeout=5)
                break
            except OSError:
                if time.time() > deadline:
                    fail('nothing answered on 127.0.0.1:%d' % port)
                time.sleep(0.5)
        self.s.settimeout(30)
        key = base64.b64encode(os.urandom(16)).decode()
        self.s.sendall(('GET /ws HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n'
                        'Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\nOrigin: http://127.0.0.1:%d\r\n\r\n'
                        % (port, key, port)).encode())
        head = b''
        while b'\r\n\r\n' not in head:
            chunk = self.s.recv(1)
            if not chunk:
                fail('the WebSocket was refused')
            head += chunk
        if b' 101 ' not in head.split(b'\r\n')[0]:
            fail('the WebSocket was refused: %r' % head.split(b'\r\n')[0])

    def exact(self, n):
        data = b''
        while len(data) < n:
            chunk = self.s.recv(n - len(data))
            if not chunk:
                fail('the WebSocket closed')
            data += chunk
        return data

    def send(self, message):
        data = json.dumps(message, ensure_ascii=False).encode()
        mask = os.urandom(4)
        n = len(data)
        head = bytes([0x81]) + (bytes([0x80 | n]) if n < 126 else bytes([0x80 | 126]) + n.to_bytes(2, 'big'))
        self.s.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def receive(self):
        first, second = self.exact(2)
        n = second & 0x7F
        if n == 126:
            n = int.from_bytes(self.exact(2), 'big')
        elif n == 127:
            n = int.from_bytes(self.exact(8), 'big')
        payload = self.exact(n)
        return json.loads(payload) if first & 0x0F == 1 else {}


def main():
    if len(sys.argv) != 4:
        fail('usage: installed-signin.py INSTALLED_BIN RECORD_FOLDER SECOND_FOLDER')
    installed, records, second = sys.argv[1:]
    env = dict(os.environ, WINEDEBUG='-all')
    port = free_port()
    program = subprocess.Popen(['wine', './mirute.exe', '--serve', '--listen', '127.0.0.1', '--port', str(port)],
                               cwd=installed, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        ws = Socket(port)
        ws.send({'t': 'hello', 'token': ''})
        while ws.receive().get('t') != 'welcome':
            pass
        ws.send({'t': 'signin', 'seq': 1, 'name': PUPIL, 'count': 5})
        while True:
            frame = ws.receive()
            if frame.get('t') == 'message':
                fail('the sign-in was refused: %s' % frame.get('text'))
            if frame.get('t') == 'view' and frame.get('ack') == 1:
                break
        if frame['view'].get('panel') != 'menu':
            fail('after the sign-in the page shows %r, not the level menu' % frame['view'].get('panel'))
    finally:
        if program.poll() is None:
            os.killpg(program.pid, signal.SIGTERM)
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(program.pid, signal.SIGKILL)
                program.wait()
    header = ("ミルテ '%s'\r\n" % PUPIL).encode('cp932')
    primary = [f for f in os.listdir(records) if f.startswith(PUPIL + '_') and f.endswith('.REC')]
    if len(primary) != 1:
        fail('the record folder %s holds %s, not one record file of %s' % (records, os.listdir(records), PUPIL))
    for path in (os.path.join(records, primary[0]), os.path.join(second, PUPIL + '.dat')):
        if not os.path.isfile(path):
            fail('no %s' % path)
        with open(path, 'rb') as f:
            data = f.read()
        if data != header:
            fail('%s holds %r, not the header line' % (path, data))
    print('installed mirute.exe: %s signed in; %s in the record folder and %s.dat in the second, each with its'
          ' header line in Shift_JIS and CR LF' % (PUPIL, primary[0], PUPIL))


if __name__ == '__main__':
    main()
