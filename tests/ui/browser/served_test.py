#!/usr/bin/env python3
"""The seat page against the served drill itself, in headless Chromium.

    served_test.py HARNESS MIRUTE

HARNESS is the served drill the tests stop and start (served_drill_harness,
which serves as `mirute --serve` does); MIRUTE is the program, whose own
`--serve` is checked once. Every page is a browser of its own, so each keeps
its own token. Only the loopback is used.
"""
import decimal
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

if os.path.exists('/usr/bin/python3') and os.path.realpath(sys.executable) != os.path.realpath('/usr/bin/python3'):
    os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

HARNESS, MIRUTE = sys.argv[1], sys.argv[2]
del sys.argv[1:3]


def browser(width=1366, height=768):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for arg in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                '--window-size=%d,%d' % (width, height), '--lang=ja', '--no-proxy-server',
                '--disable-background-networking', '--disable-component-update', '--no-first-run'):
        options.add_argument(arg)
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def right_answer(expression):
    """The quotient of a level 1 problem, which divides out, as a pupil writes it."""
    dividend, divisor = re.match(r'\s*([\d.]+)\s*÷\s*(\d+)', expression).groups()
    quotient = (decimal.Decimal(dividend) / decimal.Decimal(divisor)).normalize()
    return format(quotient, 'f')


class Served:
    """The harness: a record folder of its own, commands on its input."""

    def __init__(self):
        self.records = tempfile.mkdtemp(prefix='served-records-') + '/'
        self.process = subprocess.Popen([HARNESS, self.records], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        line = self.process.stdout.readline()
        self.port = int(line.split()[1])
        self.url = 'http://127.0.0.1:%d/' % self.port

    def command(self, what):
        self.process.stdin.write(what + '\n')
        self.process.stdin.flush()
        assert self.process.stdout.readline().strip() == 'done ' + what

    def record_lines(self):
        lines = []
        for name in sorted(os.listdir(self.records)):
            with open(os.path.join(self.records, name), 'rb') as f:
                lines += f.read().decode('cp932').split('\r\n')
        return [line for line in lines if line]

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)
        self.process.stdout.close()
        shutil.rmtree(self.records, ignore_errors=True)


class Page:
    def __init__(self, url):
        self.d = browser()
        self.d.get(url)

    def wait(self, condition, what, timeout=8):
        try:
            return WebDriverWait(self.d, timeout, poll_frequency=0.05).until(lambda d: condition())
        except TimeoutException:
            raise AssertionError('waited in vain for ' + what)

    def shown(self, element_id):
        return self.d.execute_script('const e = document.getElementById(arguments[0]); '
                                     'return !!e && !e.hidden && e.offsetParent !== null;', element_id)

    def panel(self, element_id):
        self.wait(lambda: self.shown(element_id), 'the ' + element_id + ' panel')

    def text(self, element_id):
        return self.d.find_element(By.ID, element_id).text

    def press(self, element_id):
        self.wait(lambda: self.d.execute_script(
            'const e = document.getElementById(arguments[0]); return e && e.getAttribute("aria-disabled") !== "true";',
            element_id), element_id + ' to be free')
        self.d.find_element(By.ID, element_id).click()

    def sign_in(self, name, count=5):
        self.panel('signin')
        box = self.d.find_element(By.ID, 'name')
        box.clear()
        box.send_keys(name)
        self.d.find_element(By.CSS_SELECTOR, 'input[name=count][value="%d"]' % count).click()
        self.d.find_element(By.CSS_SELECTOR, '#signinForm button.start').click()
        self.panel('menu')

    def level(self, number):
        self.wait(lambda: self.d.find_elements(By.CSS_SELECTOR, 'button.level[data-level="%d"]' % number), 'levels')
        self.d.find_element(By.CSS_SELECTOR, 'button.level[data-level="%d"]' % number).click()
        self.panel('board')

    def type(self, text):
        for c in text:
            self.press('keyPoint' if c == '.' else 'key' + c)

    def answer(self, text):
        """Types an answer and checks it; the mark the page shows."""
        self.wait(lambda: self.text('mark') == '', 'the last mark gone')
        header = self.text('header')
        self.type(text)
        self.wait(lambda: self.text('quotient') == text, 'the typed answer shown')
        self.press('keyCheck')
        self.wait(lambda: self.text('mark') in ('○', '×'), 'a mark')
        mark = self.text('mark')
        self.wait(lambda: self.text('header') != header or not self.shown('board')
                  or self.text('quotient') == '', 'the check taken')
        return mark

    def answer_right(self):
        self.wait(lambda: self.text('expression'), 'a problem')
        return self.answer(right_answer(self.text('expression')))

    def close(self):
        self.d.quit()


class ServedPage(unittest.TestCase):
    def setUp(self):
        self.served = Served()
        self.pages = []

    def tearDown(self):
        for page in self.pages:
            page.close()
        self.served.close()

    def page(self):
        page = Page(self.served.url)
        self.pages.append(page)
        return page

    def test_two_pages_answer_and_finish_a_set(self):
        first, second = self.page(), self.page()
        first.sign_in('さくら')
        second.sign_in('さくら')   # one name on two devices: two seats
        first.level(1)
        second.level(1)
        self.assertEqual(first.answer('9999'), '×')
        self.assertEqual(second.answer_right(), '○')
        for _ in range(5):
            self.assertEqual(first.answer_right(), '○')
        first.panel('result')
        self.assertIn('×', first.text('score'))
        self.assertTrue(second.shown('board'))
        lines = self.served.record_lines()
        self.assertEqual(sum('スタート' in line for line in lines), 2)
        self.assertEqual(sum("',○," in line for line in lines), 6)
        self.assertEqual(sum("',×," in line for line in lines), 1)

    def test_a_page_goes_on_when_the_server_stops_and_starts(self):
        page = self.page()
        page.sign_in('けんた')
        page.level(1)
        page.type('1')
        self.served.command('stop')
        page.wait(lambda: page.shown('offline'), 'つながっていません')
        page.type('2')   # typed while the line is down stays
        self.assertEqual(page.text('quotient'), '12')
        self.served.command('start')
        page.wait(lambda: not page.shown('offline'), 'the page back')
        page.wait(lambda: page.text('quotient') == '12', 'the typed answer kept')
        page.press('keyErase')
        self.assertEqual(page.answer_right(), '○')

    def test_a_reloaded_page_resumes_its_seat(self):
        page = self.page()
        page.sign_in('はると')
        page.level(1)
        page.type('3')
        page.wait(lambda: page.text('quotient') == '3', 'the key taken')
        header = page.text('header')
        page.d.refresh()
        page.panel('board')
        page.wait(lambda: page.text('header') == header, 'the same question')
        self.assertEqual(page.text('quotient'), '3')

    def test_the_right_answer_shows_only_where_the_teacher_allows_it(self):
        page = self.page()
        page.sign_in('みお')
        page.level(1)
        for _ in range(3):
            page.answer('9999')
        self.assertFalse(page.shown('right'))
        self.served.command('right-answers')
        for _ in range(3):
            page.answer('9999')
        page.wait(lambda: page.shown('right'), 'the right answer')
        self.assertTrue(page.text('rightText'))


class ProgramServes(unittest.TestCase):
    def test_mirute_serve_offers_the_page_on_the_loopback(self):
        home = tempfile.mkdtemp(prefix='served-home-')
        with socket.socket() as s:
            s.bind(('127.0.0.1', 0))
            port = s.getsockname()[1]
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + '/config')
        process = subprocess.Popen([MIRUTE, '--serve', '--listen', '127.0.0.1', '--port', str(port)],
                                   stdout=subprocess.PIPE, env=env, text=True)
        try:
            self.assertIn('ミルテをタブレットで開くアドレス', process.stdout.readline())
            self.assertEqual(process.stdout.readline().strip(), 'http://127.0.0.1:%d/' % port)
            with urllib.request.urlopen('http://127.0.0.1:%d/' % port, timeout=5) as reply:
                self.assertIn('つぎの問だいをしましょう。', reply.read().decode('utf-8'))
        finally:
            process.terminate()
            process.wait(timeout=10)
            process.stdout.close()
            shutil.rmtree(home, ignore_errors=True)


if __name__ == '__main__':
    unittest.main()
