#!/usr/bin/env python3
"""The seat page in WebKit, the engine of the iPad's browser.

    xvfb-run -a /usr/bin/python3 webkit_test.py HARNESS

Debian's WebKitGTK loads the page from the served drill (HARNESS, on the
loopback) and a pupil signs in, starts level 1 and answers every problem
right to the all-right picture; one wrong answer first shows its ×. The
page is driven through its own buttons from JavaScript, as taps would.
"""
import decimal
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi
gi.require_version('WebKit2', '4.1')
gi.require_version('Gtk', '3.0')
from gi.repository import GLib, Gtk, WebKit2   # noqa: E402


class Page:
    def __init__(self, url):
        self.window = Gtk.Window()
        self.window.set_default_size(1024, 768)
        self.view = WebKit2.WebView()
        self.window.add(self.view)
        self.window.show_all()
        self.view.load_uri(url)

    def js(self, script):
        """Runs a script in the page and returns its value as text."""
        box = {}

        def done(view, result, _):
            try:
                box['value'] = view.evaluate_javascript_finish(result).to_string()
            except GLib.Error as error:
                box['error'] = error.message
        self.view.evaluate_javascript(script, -1, None, None, None, done, None)
        deadline = time.monotonic() + 10
        while 'value' not in box and 'error' not in box:
            if time.monotonic() > deadline:
                raise AssertionError('no answer from the page to: ' + script)
            GLib.MainContext.default().iteration(True)
        if 'error' in box:
            raise AssertionError(box['error'] + ' in: ' + script)
        return box['value']

    def until(self, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while self.js('String(!!(%s))' % condition) != 'true':
            if time.monotonic() > deadline:
                raise AssertionError('waited in vain for ' + what)
            end = time.monotonic() + 0.05
            while time.monotonic() < end:
                GLib.MainContext.default().iteration(False)

    def shown(self, element_id):
        return '(e => e && !e.hidden && e.offsetParent !== null)(document.getElementById("%s"))' % element_id

    def press(self, element_id):
        self.until('(e => e && e.getAttribute("aria-disabled") !== "true")(document.getElementById("%s"))'
                   % element_id, element_id + ' free')
        self.js('document.getElementById("%s").click()' % element_id)

    def answer(self, text):
        self.until('document.getElementById("mark").textContent === ""', 'the last mark gone')
        header = self.js('document.getElementById("header").textContent')
        for c in text:
            self.press('keyPoint' if c == '.' else 'key' + c)
        self.until('document.getElementById("quotient").textContent === "%s"' % text, 'the typed answer')
        self.press('keyCheck')
        self.until('["○", "×"].includes(document.getElementById("mark").textContent)', 'a mark')
        mark = self.js('document.getElementById("mark").textContent')
        self.until('document.getElementById("header").textContent !== %r || !%s || '
                   'document.getElementById("quotient").textContent === ""' % (header, self.shown('board')),
                   'the check taken')
        return mark


def right_answer(expression):
    dividend, divisor = re.match(r'\s*([\d.]+)\s*÷\s*(\d+)', expression).groups()
    return format((decimal.Decimal(dividend) / decimal.Decimal(divisor)).normalize(), 'f')


def main(harness):
    records = tempfile.mkdtemp(prefix='webkit-records-') + '/'
    server = subprocess.Popen([harness, records], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().split()[1])
        page = Page('http://127.0.0.1:%d/' % port)
        page.until(page.shown('signin'), 'the sign-in')
        page.js('document.getElementById("name").value = "ゆうと"')
        page.js('document.querySelector("#signinForm button.start").click()')
        page.until('document.querySelector(\'button.level[data-level="1"]\')', 'the level menu')
        page.js('document.querySelector(\'button.level[data-level="1"]\').click()')
        page.until(page.shown('keypad'), 'the board')
        assert page.answer('9999') == '×', 'a wrong answer is marked ×'
        for _ in range(5):
            page.until('document.getElementById("expression").textContent', 'a problem')
            expression = page.js('document.getElementById("expression").textContent')
            assert page.answer(right_answer(expression)) == '○', 'a right answer is marked ○'
        page.until(page.shown('result'), 'the result picture')
        lines = []
        for name in __import__('os').listdir(records):
            with open(records + name, 'rb') as f:
                lines += [line for line in f.read().decode('cp932').split('\r\n') if line]
        assert sum("',○," in line for line in lines) == 5, lines
        assert sum("',×," in line for line in lines) == 1, lines
        print('webkit_test: WebKitGTK %d.%d: signed in, answered, result picture shown'
              % (WebKit2.get_major_version(), WebKit2.get_minor_version()))
    finally:
        server.stdin.close()
        server.wait(timeout=10)
        server.stdout.close()
        shutil.rmtree(records, ignore_errors=True)


if __name__ == '__main__':
    main(sys.argv[1])
