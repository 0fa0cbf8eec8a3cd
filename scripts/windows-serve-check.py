#!/usr/bin/env python3
"""mirute.exe --serve under Wine against mirute --serve on Linux.

The Windows program is started from a copy of the portable folder's bin/
(links to its files, with a RECDRV.DAT of its own) on 127.0.0.1, and
answers Linux's curl and headless Chromium: the page and its pictures load,
nothing outside the page is served, and a pupil signs in, starts level 1,
answers every problem right and goes back to the menu. The Linux program
then serves the same problems (its clock put, through TZ, at the second the
Windows program drew its seed from) to the same answers, and the two record
files must hold the same lines but for the times: the Windows one in
Shift_JIS with CR LF.
  /usr/bin/python3 scripts/windows-serve-check.py LINUX_PROGRAM WINDOWS_PORTABLE_FOLDER
Loopback only; every wait is bounded. Needs Xvfb, Wine, chromium,
chromium-driver and python3-selenium.
"""
import math
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unicodedata
import urllib.error
import urllib.request
from decimal import Decimal

try:
    import selenium  # noqa: F401
except ImportError:
    # Debian's python3-selenium lives with the system Python.
    if os.path.realpath(sys.executable) != os.path.realpath('/usr/bin/python3'):
        os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)
    raise
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
PUPIL = 'さくら'
COUNT = 5
TIME = re.compile(r'\d\d:\d\d:\d\d')
SECONDS = re.compile(r",\s?\d+,\s?\d+'$")   # an answer's level and question seconds


def fail(text):
    print('windows-serve-check: ' + text, file=sys.stderr)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def get(url):
    try:
        with urllib.request.urlopen(url, timeout=10) as answer:
            return answer.status, answer.read()
    except urllib.error.HTTPError as error:
        return error.code, b''


def wait_served(port, program, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if program.poll() is not None:
            fail('the program ended before it served (exit %s)' % program.returncode)
        try:
            with socket.create_connection(('127.0.0.1', port), timeout=1):
                return time.time()
        except OSError:
            time.sleep(0.2)
    fail('nothing answered on 127.0.0.1:%d within %d s' % (port, seconds))


def stop(program):
    if program.poll() is None:
        os.killpg(program.pid, signal.SIGTERM)
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(program.pid, signal.SIGKILL)
            program.wait()


def check_http(port):
    base = 'http://127.0.0.1:%d' % port
    status, body = get(base + '/')
    if status != 200 or 'ミルテ'.encode() not in body:
        fail('the page did not load (%s)' % status)
    for path in ('/seat.js', '/seat.css', '/pictures/A.svg', '/pictures/E.svg'):
        status, body = get(base + path)
        if status != 200 or not body:
            fail('%s did not load (%s)' % (path, status))
    for path in ('/RECDRV.DAT', '/mirute.conf', '/../RECDRV.DAT', '/%2e%2e/RECDRV.DAT', '/page/index.html/..'):
        status, body = get(base + path)
        if status == 200 and body:
            fail('%s was served' % path)


class Page:
    """The seat page in headless Chromium."""

    def __init__(self):
        options = webdriver.ChromeOptions()
        for arg in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                    '--window-size=1280,900', '--no-proxy-server'):
            options.add_argument(arg)
        options.binary_location = '/usr/bin/chromium'
        self.d = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.d.set_page_load_timeout(30)

    def quit(self):
        self.d.quit()

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def wait(self, condition, what, timeout=20):
        try:
            return WebDriverWait(self.d, timeout, poll_frequency=0.1).until(lambda d: condition())
        except Exception:
            fail('the page never showed %s' % what)

    def shown(self, css):
        return self.js('const e = document.querySelector(arguments[0]);'
                       'return !!e && !e.closest("[hidden]") && e.getClientRects().length > 0', css)

    def click(self, css):
        self.d.find_element(By.CSS_SELECTOR, css).click()

    def board(self):
        return self.js('return [document.getElementById("header").textContent,'
                       ' document.getElementById("expression").textContent]')

    def session(self, port, expected=None):
        """Signs in, answers level 1 right, goes back to the menu. Returns
        the problems as served; None when they are not the expected ones."""
        self.d.get('http://127.0.0.1:%d/' % port)
        self.wait(lambda: self.shown('#name'), 'the sign-in')
        self.d.find_element(By.ID, 'name').send_keys(PUPIL)
        self.click('input[name=count][value="%d"]' % COUNT)
        self.click('.start')
        self.wait(lambda: self.shown('#levels button[data-level="1"]'), 'the level menu')
        self.click('#levels button[data-level="1"]')
        problems, before = [], None
        while len(problems) < COUNT:
            self.wait(lambda: self.shown('#expression') and self.board() != before and self.board()[1],
                      'problem %d' % (len(problems) + 1))
            before = self.board()
            text = unicodedata.normalize('NFKC', before[1])
            numbers = re.search(r'([\d.]+)\s*÷\s*([\d.]+)', text)
            if not numbers:
                fail('not a division: %r' % before[1])
            problems.append(numbers.group(0).replace(' ', ''))
            if expected is not None and problems[-1] != expected[len(problems) - 1]:
                return None
            # Level 1 divides out: the quotient as a pupil writes it.
            quotient = Decimal(numbers.group(1)) / Decimal(numbers.group(2))
            typed = format(quotient.normalize(), 'f')
            for key in typed:
                self.click('#keyPoint' if key == '.' else '#key' + key)
            self.wait(lambda: self.js('return document.getElementById("quotient").textContent')
                      .strip() == typed, 'the typed answer %s' % typed)
            self.click('#keyCheck')
        self.wait(lambda: self.shown('#allright'), 'the picture for every answer right', 30)
        self.click('#allright [data-press=menu]')
        self.wait(lambda: self.shown('#levels button[data-level="1"]'), 'the level menu again')
        time.sleep(1)   # the menu's line reaches the disk
        return problems


def record_file(folder):
    files = [f for f in os.listdir(folder) if f.endswith('.REC')]
    if len(files) != 1:
        fail('%s holds %d record files, not 1' % (folder, len(files)))
    with open(os.path.join(folder, files[0]), 'rb') as f:
        return files[0], f.read()


def without_times(data):
    lines = data.decode('cp932').split('\r\n')
    return [SECONDS.sub(",S,S'", TIME.sub('hh:mm:ss', line)) for line in lines]


def main():
    if len(sys.argv) != 3:
        fail('usage: windows-serve-check.py LINUX_PROGRAM WINDOWS_PORTABLE_FOLDER')
    linux = os.path.realpath(sys.argv[1])
    portable = os.path.realpath(sys.argv[2])
    if os.path.exists(os.path.join(os.path.dirname(linux), 'RECDRV.DAT')):
        fail('a RECDRV.DAT beside %s would be read before the one of this check' % linux)
    work = tempfile.mkdtemp(prefix='mirute-serve-')
    started, page = [], None
    try:
        # The Windows program from links to the portable folder's files,
        # with its own RECDRV.DAT beside it.
        win_bin = os.path.join(work, 'bin')
        os.mkdir(win_bin)
        for name in os.listdir(os.path.join(portable, 'bin')):
            os.symlink(os.path.join(portable, 'bin', name), os.path.join(win_bin, name))
        # The served drill is a module the program finds beside bin/.
        for folder in ('lib', 'share'):
            if os.path.isdir(os.path.join(portable, folder)):
                os.symlink(os.path.join(portable, folder), os.path.join(work, folder))
        win_records = os.path.join(work, 'windows')
        linux_records = os.path.join(work, 'linux')
        os.mkdir(win_records)
        os.mkdir(linux_records)
        with open(os.path.join(win_bin, 'RECDRV.DAT'), 'wb') as f:
            f.write(('Z:' + win_records.replace('/', '\\') + '\\\r\n').encode())
        config = os.path.join(work, 'config')
        os.makedirs(os.path.join(config, 'mirute'))
        with open(os.path.join(config, 'mirute', 'RECDRV.DAT'), 'w') as f:
            f.write(linux_records + '/\n')

        env = dict(os.environ)
        env.setdefault('WINEPREFIX', os.path.join(os.path.dirname(portable), 'wine'))
        env.update(WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=')
        env.pop('WINEPATH', None)   # the portable folder alone
        if not os.path.isdir(env['WINEPREFIX']):
            subprocess.run(['wineboot', '--init'], env=env, capture_output=True, timeout=120)
        display = ':%d' % (300 + os.getpid() % 100)
        xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        started.append(xvfb)
        env['DISPLAY'] = display
        time.sleep(2)

        port = free_port()
        windows = subprocess.Popen(['wine', './mirute.exe', '--serve', '--listen', '127.0.0.1', '--port', str(port)],
                                   cwd=win_bin, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        started.append(windows)
        seeded = wait_served(port, windows, 90)
        check_http(port)
        print('mirute.exe --serve: the page, its script, style and pictures load on 127.0.0.1:%d;'
              ' RECDRV.DAT and paths outside the page are not served' % port)
        page = Page()
        problems = page.session(port)
        print('mirute.exe --serve: %s signed in and answered level 1 right: %s' % (PUPIL, ', '.join(problems)))
        stop(windows)
        win_name, win_data = record_file(win_records)
        if not win_data.endswith(b'\r\n') or win_data.count(b'\n') != win_data.count(b'\r\n'):
            fail('the Windows record file does not end its lines with CR LF')

        # The Linux program seeds its draws from the minute and second of
        # its start, as the Windows one did: TZ moves its clock there.
        target = math.floor(seeded)
        utc_offset = time.localtime().tm_gmtoff   # Wine keeps the host's zone
        lx_data = None
        for guess in (target, target - 1, target + 1, target - 2, target - 3):
            while time.time() % 1 > 0.3:
                time.sleep(0.05)
            shift = guess - math.floor(time.time()) + utc_offset
            sign = '-' if shift >= 0 else '+'   # POSIX counts west of Greenwich
            shift = abs(shift)
            tz = 'MRT%s%d:%02d:%02d' % (sign, shift // 3600, shift // 60 % 60, shift % 60)
            lx_env = dict(os.environ, TZ=tz, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM='offscreen')
            port = free_port()
            lx = subprocess.Popen([linux, '--serve', '--listen', '127.0.0.1', '--port', str(port)], env=lx_env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            started.append(lx)
            wait_served(port, lx, 30)
            same = page.session(port, problems)
            stop(lx)
            if same is not None:
                lx_name, lx_data = record_file(linux_records)
                break
            for f in os.listdir(linux_records):
                os.remove(os.path.join(linux_records, f))
        if lx_data is None:
            fail('the Linux program never served the same problems')

        name_of = lambda file: file.rsplit('_', 2)[0]   # noqa: E731  (the rest is the date and time)
        if name_of(win_name) != name_of(lx_name):
            fail('record files named %s (Windows) and %s (Linux)' % (win_name, lx_name))
        win_lines, lx_lines = without_times(win_data), without_times(lx_data)
        if win_lines != lx_lines:
            fail('the record files differ:\n  Windows: %r\n  Linux:   %r' % (win_lines, lx_lines))
        answers = sum(1 for line in win_lines if line.startswith("'"))
        if answers != COUNT:
            fail('%d answer lines, not %d' % (answers, COUNT))
        print('mirute.exe --serve: the record file %s has the same %d lines (%d answers) as Linux\'s, but for the'
              ' times, in Shift_JIS with CR LF' % (win_name, len(win_lines) - (win_lines[-1] == ''), answers))
    finally:
        if page:
            page.quit()
        for program in reversed(started):
            stop(program)
        if 'env' in locals():   # the wineserver of this check's prefix, when it started one
            subprocess.run(['wineserver', '-k'], env=env, capture_output=True, timeout=30)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
