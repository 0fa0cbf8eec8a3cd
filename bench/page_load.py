#!/usr/bin/python3
"""The seat page as a pupil's device loads it from the served drill.

Starts build/bin/mirute --serve on a free port of the loopback (a HOME and
XDG_CONFIG_HOME of its own, whose RECDRV.DAT names a fresh record folder),
then reports:
  - the page's bytes as served: the HTML, CSS, script and pictures it loads;
  - in headless Chromium with the processor slowed four times (CDP
    Emulation.setCPUThrottlingRate): the time from navigation start to the
    sign-in panel drawn and usable (the welcome came, the panel is shown),
    and from the sign-in sent to the board drawn (through the level menu,
    level 1 chosen as soon as the menu shows).
Each run is a fresh browser, so nothing is cached; the median of the runs.

    bench/page_load.py [--runs N] [--build build]
"""
import argparse
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))

# Notes the moments the page reaches, from the document's start, in the
# frame they are drawn in; and goes from the menu to level 1 at once.
WATCH = r"""
(() => {
  const m = window.__marks = {};
  const shown = (id) => { const e = document.getElementById(id); return e && !e.hidden; };
  function frame() {
    const now = performance.now();
    if (!m.signin && shown('signin') && document.querySelector('#signinForm .start')) m.signin = now;
    if (m.signinSent && !m.menu && shown('menu') && document.querySelector('#levels .level')) {
      m.menu = now;
      document.querySelector('#levels .level[data-level="1"]').click();
    }
    if (m.signinSent && !m.board && shown('board') && document.getElementById('expression').textContent) m.board = now;
    if (!m.board) requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
})();
"""

SIGN_IN = r"""
document.getElementById('name').value = arguments[0];
window.__marks.signinSent = performance.now();
document.querySelector('#signinForm .start').click();
"""


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def start_server(program, folder):
    records = os.path.join(folder, 'records')
    config = os.path.join(folder, 'config', 'mirute')
    os.makedirs(records)
    os.makedirs(config)
    os.makedirs(os.path.join(folder, 'home'))
    with open(os.path.join(config, 'RECDRV.DAT'), 'w') as f:
        f.write(records + '/\n')
    env = dict(os.environ, HOME=os.path.join(folder, 'home'), XDG_CONFIG_HOME=os.path.join(folder, 'config'))
    port = free_port()
    server = subprocess.Popen([program, '--serve', '--listen', '127.0.0.1', '--port', str(port)],
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            with socket.create_connection(('127.0.0.1', port), timeout=0.2):
                return server, 'http://127.0.0.1:%d' % port
        except OSError:
            if server.poll() is not None:
                break
            time.sleep(0.05)
    server.kill()
    sys.exit('page_load: the server did not start: %s' % server.stdout.read().decode(errors='replace'))


def served_bytes(base):
    """Each file the page loads, as served: the page itself and what it names."""
    with urllib.request.urlopen(base + '/') as r:
        html = r.read()
    names = ['/'] + sorted(set(re.findall(rb'(?:href|src)="(/?[^"]+)"', html)) - {b'/'}, key=bytes)
    sizes = {}
    for name in names:
        path = name if isinstance(name, str) else name.decode()
        path = path if path.startswith('/') else '/' + path
        with urllib.request.urlopen(base + path) as r:
            sizes[path] = len(r.read())
    return sizes


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for arg in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                '--window-size=1024,768', '--lang=ja', '--no-proxy-server', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--no-first-run'):
        options.add_argument(arg)
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def wait_for(driver, mark, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = driver.execute_script('return window.__marks && window.__marks[arguments[0]];', mark)
        if value:
            return value
        time.sleep(0.02)
    raise RuntimeError('the page never reached ' + mark)


def one_load(base, run, rate):
    driver = browser()
    try:
        driver.get('about:blank')
        driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': rate})
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        driver.get(base + '/')
        usable = wait_for(driver, 'signin')
        transferred = driver.execute_script(
            "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
            ".reduce((sum, e) => sum + (e.transferSize || 0), 0);")
        driver.execute_script(SIGN_IN, 'load%02d' % run)
        board = wait_for(driver, 'board')
        marks = driver.execute_script('return window.__marks;')
        return usable, board - marks['signinSent'], marks['menu'] - marks['signinSent'], transferred
    finally:
        driver.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--runs', type=int, default=7)
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('--rate', type=float, default=4)
    args = parser.parse_args()
    program = os.path.join(args.build, 'bin', 'mirute')
    folder = tempfile.mkdtemp(prefix='mirute-page-load-')
    server, base = start_server(program, folder)
    try:
        sizes = served_bytes(base)
        total = sum(sizes.values())
        print('page bytes as served (bodies, uncompressed):')
        for path, size in sizes.items():
            print('  %-18s %7d' % (path, size))
        print('  %-18s %7d  (%.1f KB; target under 150 KB)' % ('total', total, total / 1024))

        usable, board, menu, transferred = [], [], [], []
        for run in range(args.runs):
            u, b, m, t = one_load(base, run, args.rate)
            usable.append(u)
            board.append(b)
            menu.append(m)
            transferred.append(t)
            print('run %d: usable %.0f ms, sign-in to menu %.0f ms, sign-in to board %.0f ms' % (run + 1, u, m, b))
        print('processor slowed %gx, median of %d runs:' % (args.rate, args.runs))
        print('  navigation start to sign-in usable: %.0f ms (min %.0f, max %.0f; target within 1000 ms)'
              % (statistics.median(usable), min(usable), max(usable)))
        print('  sign-in to level menu drawn:        %.0f ms' % statistics.median(menu))
        print('  sign-in to board drawn:             %.0f ms (through the menu, level 1 at once)'
              % statistics.median(board))
        print('  bytes over the wire, with headers:  %d' % statistics.median(transferred))
    finally:
        server.terminate()
        try:
            server.wait(5)
        except subprocess.TimeoutExpired:
            server.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == '__main__':
    main()
