#!/usr/bin/env python3
"""The seat page in headless Chromium, against a scripted socket.

The page is served from a temporary folder on 127.0.0.1 with the pictures
under /pictures/. window.WebSocket is replaced before the page's scripts run
by a double that records what the page sends and lets a test hand it frames
as the server would. Screenshots go to /tmp/page-shots/.
"""
import functools
import http.server
import json
import os
import shutil
import tempfile
import threading
import time
import sys
import unittest

try:
    import selenium  # noqa: F401
except ImportError:
    # Debian's python3-selenium lives with the system Python; another Python
    # first on PATH does not see it.
    if os.path.exists('/usr/bin/python3') and os.path.realpath(sys.executable) != os.path.realpath('/usr/bin/python3'):
        os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)
    raise

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
PAGE = os.path.join(ROOT, 'ui', 'browser', 'page')
ASSETS = os.path.join(ROOT, 'assets')
SHOTS = '/tmp/page-shots'

# Stands in for WebSocket, and counts the tones the page starts.
DOUBLE = r"""
(() => {
  const frames = [];
  const sockets = [];
  class SocketDouble {
    constructor(url) {
      this.url = url; this.readyState = 0; this.sent = []; this.madeAt = performance.now();
      sockets.push(this);
    }
    send(text) {
      if (this.readyState !== 1) throw new Error('send on a socket that is not open');
      const frame = JSON.parse(text);
      this.sent.push(frame); frames.push(frame);
    }
    close() {
      if (this.readyState === 3) return;
      this.readyState = 3;
      setTimeout(() => this.onclose && this.onclose({ code: 1000 }), 0);
    }
  }
  SocketDouble.CONNECTING = 0; SocketDouble.OPEN = 1; SocketDouble.CLOSING = 2; SocketDouble.CLOSED = 3;
  window.WebSocket = SocketDouble;
  const last = () => sockets[sockets.length - 1];
  window.__server = {
    frames, sockets,
    open() { const s = last(); s.readyState = 1; s.onopen && s.onopen({}); },
    deliver(obj) { const s = last(); s.onmessage && s.onmessage({ data: JSON.stringify(obj) }); },
    drop() { const s = last(); s.readyState = 3; s.droppedAt = performance.now(); s.onclose && s.onclose({ code: 1006 }); },
  };
  window.__tones = 0;
  const Ctx = window.AudioContext || window.webkitAudioContext;
  if (Ctx) {
    const make = Ctx.prototype.createOscillator;
    Ctx.prototype.createOscillator = function () { window.__tones += 1; return make.call(this); };
  }
})();
"""

SIZES = {
    'chromebook-1366x768': (1366, 768, False),
    'ipad-1024x768': (1024, 768, True),
    'ipad-768x1024': (768, 1024, True),
    'phone-360x640': (360, 640, True),
}

LEVELS = [
    {'level': 1, 'caption': 'ﾚﾍﾞﾙ1    　　 ３.６÷３'},
    {'level': 2, 'caption': 'ﾚﾍﾞﾙ2 　    ７３.８÷６'},
    {'level': 3, 'caption': 'ﾚﾍﾞﾙ3  　　　 ６.３÷７'},
    {'level': 4, 'caption': 'ﾚﾍﾞﾙ4 　　９５.２÷３６'},
    {'level': 5, 'caption': 'ﾚﾍﾞﾙ5  ８.６÷３　ｱﾏﾘ'},
    {'level': 6, 'caption': 'ﾚﾍﾞﾙ6   ２１÷６ ﾜﾘｷﾙ'},
    {'level': 8, 'caption': 'いろいろなわり算'},
    {'level': 9, 'caption': 'わり算ふく習  236÷3'},
    {'level': 10, 'caption': 'わり算ふく習 857÷36'},
]

# 40.4 ÷ 5 = 8 あまり 0.4 written out: quotient on row 0, divisor and
# dividend on row 1, product and difference after.
WORKED = {
    'rows': 4, 'firstColumn': -1, 'lastColumn': 2,
    'cells': [
        {'row': 1, 'column': -1, 'text': '5', 'step': 0},
        {'row': 1, 'column': 0, 'text': '4', 'step': 0},
        {'row': 1, 'column': 1, 'text': '0', 'step': 0},
        {'row': 1, 'column': 1, 'text': '.', 'step': 0},
        {'row': 1, 'column': 2, 'text': '4', 'step': 0},
        {'row': 0, 'column': 1, 'text': '8', 'step': 1},
        {'row': 2, 'column': 0, 'text': '4', 'step': 2},
        {'row': 2, 'column': 1, 'text': '0', 'step': 2},
        {'row': 3, 'column': 2, 'text': '4', 'step': 3},
    ],
    'lines': [
        {'row': 0, 'fromColumn': 0, 'toColumn': 2, 'step': 0},
        {'row': 2, 'fromColumn': 0, 'toColumn': 1, 'step': 2},
    ],
    'steps': [
        {'caption': '40.4÷5 を筆算でします。', 'marked': []},
        {'caption': '40÷5 で一の位に8をたてます。', 'marked': [5]},
        {'caption': '5×8=40 をかきます。', 'marked': [6, 7]},
        {'caption': 'ひいて、あまりは0.4です。', 'marked': [8]},
    ],
    'answer': '8 あまり 0.4',
}


def board(**over):
    view = {
        'panel': 'board', 'name': 'はなこ',
        'header': 'レベル 5 ( 3)  せいせき：○△',
        'instruction': '小数第１位まで求め、あまりを出します。', 'instructionPoints': 24,
        'expression': '153.8 ÷ 2 =',
        'showQuotient': True, 'showRemainder': True, 'showKeypad': True, 'showCheck': True,
        'quotient': '', 'remainder': '', 'active': 'quotient',
        'rightAnswer': None, 'score': '', 'showReview': False,
    }
    view.update(over)
    return view


SIGNIN = {'panel': 'signin'}
MENU = {'panel': 'menu', 'name': 'はなこ', 'levels': LEVELS}
RESULT = {'panel': 'result', 'name': 'はなこ', 'score': '出題数(8) ○○○○○×××', 'showReview': True}
ALLRIGHT = {'panel': 'allright', 'name': 'はなこ'}


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def setUpModule():
    global SITE, HTTPD, DRIVER, BASE
    SITE = tempfile.mkdtemp(prefix='seat-page-')
    for name in ('index.html', 'seat.css', 'seat.js'):
        shutil.copy(os.path.join(PAGE, name), SITE)
    os.mkdir(os.path.join(SITE, 'pictures'))
    for letter in 'ABCDE':
        shutil.copy(os.path.join(ASSETS, letter + '.svg'), os.path.join(SITE, 'pictures'))
    with open(os.path.join(SITE, 'blank.html'), 'w') as f:
        f.write('<!doctype html><title>blank</title>')
    HTTPD = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Quiet, directory=SITE))
    threading.Thread(target=HTTPD.serve_forever, daemon=True).start()
    BASE = 'http://127.0.0.1:%d' % HTTPD.server_address[1]

    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for arg in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                '--autoplay-policy=no-user-gesture-required', '--window-size=1366,768',
                '--lang=ja', '--no-proxy-server', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--no-first-run'):
        options.add_argument(arg)
    DRIVER = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    DRIVER.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': DOUBLE})


def tearDownModule():
    DRIVER.quit()
    HTTPD.shutdown()
    shutil.rmtree(SITE, ignore_errors=True)


class SeatPage(unittest.TestCase):
    def setUp(self):
        self.d = DRIVER
        self.d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    # ---- helpers
    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def wait(self, condition, what, timeout=5):
        try:
            return WebDriverWait(self.d, timeout, poll_frequency=0.05).until(lambda d: condition())
        except TimeoutException:
            self.fail('waited in vain for ' + what)

    def load(self, token=None, seq=None):
        """Opens the page with the given stored token; returns once it has said hello."""
        self.d.get(BASE + '/blank.html')
        self.js('localStorage.clear()')
        if token is not None:
            self.js('localStorage.setItem("mirute-seat-token", arguments[0])', token)
        if seq is not None:
            self.js('localStorage.setItem("mirute-seat-seq", arguments[0])', str(seq))
        self.d.get(BASE + '/index.html')
        self.open_socket(1)

    def open_socket(self, count):
        self.wait(lambda: self.js('return __server.sockets.length') >= count, 'socket %d' % count, 8)
        self.js('__server.open()')

    def frames(self):
        return self.js('return __server.frames')

    def presses(self):
        return [f for f in self.frames() if 'seq' in f]

    def deliver(self, frame):
        self.js('__server.deliver(arguments[0])', frame)

    def welcome(self, view, token='T1'):
        self.deliver({'t': 'welcome', 'token': token, 'view': view})

    def el(self, css):
        return self.d.find_element(By.CSS_SELECTOR, css)

    def visible(self, css):
        return self.js('const e = document.querySelector(arguments[0]);'
                       'return !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden"', css)

    def colour(self, css, prop='background-color'):
        return self.js('return getComputedStyle(document.querySelector(arguments[0]))[arguments[1]]', css, prop)

    def text(self, css):
        return self.js('return document.querySelector(arguments[0]).textContent', css)

    def click(self, css):
        self.el(css).click()

    def keys(self, *keys):
        body = self.el('body')
        body.send_keys(*keys)

    # ---- connecting
    def test_hello_on_load_carries_the_stored_token_and_keeps_the_new_one(self):
        for stored, expected in ((None, ''), ('seat-42', 'seat-42')):
            with self.subTest(stored=stored):
                self.load(token=stored)
                self.assertEqual(self.js('return __server.sockets[0].url'), 'ws://%s/ws' % BASE[len('http://'):])
                self.assertEqual(self.frames(), [{'t': 'hello', 'token': expected}])
                self.welcome(SIGNIN, token='seat-7')
                self.assertEqual(self.js('return localStorage.getItem("mirute-seat-token")'), 'seat-7')
                self.assertTrue(self.visible('#signin'))

    # ---- signing in and choosing
    def test_sign_in_sends_name_and_count_once(self):
        self.load()
        self.welcome(SIGNIN)
        self.assertTrue(self.el('input[name=count][value="5"]').is_selected(), 'five questions by default')
        self.assertEqual(self.text('label[for=name]'), 'ここを使う人は、名前をタイプしてください。')
        self.click('.start')  # an empty name sends nothing
        self.assertEqual(self.presses(), [])
        self.el('#name').send_keys('たろう')
        self.click('input[name=count][value="8"]')
        self.click('.start')
        self.click('.start')  # a second tap before the server answers
        self.assertEqual(self.presses(), [{'t': 'signin', 'seq': 1, 'name': 'たろう', 'count': 8}])
        self.deliver({'t': 'view', 'ack': 1, 'view': MENU})
        self.assertTrue(self.visible('#menu'))
        self.assertEqual(self.text('#who'), 'はなこ')

    def test_level_menu_shows_captions_exactly_and_sends_the_level(self):
        self.load()
        self.welcome(MENU)
        buttons = self.d.find_elements(By.CSS_SELECTOR, '#levels button')
        self.assertEqual([b.get_property('textContent') for b in buttons], [l['caption'] for l in LEVELS])
        self.assertEqual(buttons[4].get_attribute('aria-label'), 'レベル5 8.6÷3 アマリ')
        self.assertEqual(buttons[6].get_attribute('aria-label'), 'レベル8 いろいろなわり算')
        self.assertEqual(self.colour('#levels button', 'white-space'), 'pre')
        buttons[7].click()
        self.assertEqual(self.presses(), [{'t': 'level', 'seq': 1, 'level': 9}])

    # ---- drawing views
    def test_each_view_draws_its_panel_and_words(self):
        self.load()
        cases = [
            (SIGNIN, 'signin', {}),
            (MENU, 'menu', {}),
            (board(), 'board', {'#header': 'レベル 5 ( 3)  せいせき：○△', '#expression': '153.8 ÷ 2 =',
                                '#instruction': '小数第１位まで求め、あまりを出します。'}),
            (RESULT, 'result', {'#score': '出題数(8) ○○○○○×××'}),
            (ALLRIGHT, 'allright', {}),
        ]
        panels = ['signin', 'menu', 'board', 'result', 'allright']
        for view, panel, texts in cases:
            with self.subTest(panel=panel):
                self.welcome(view)
                self.assertEqual([p for p in panels if self.visible('#' + p)], [panel])
                for css, text in texts.items():
                    self.assertEqual(self.text(css), text)
        self.welcome(dict(RESULT, showReview=False))
        self.assertFalse(self.visible('#review'))
        self.welcome(dict(RESULT, showReview=True))
        self.assertEqual(self.text('#review'), 'まちがいなおし')

    def test_board_shows_boxes_keys_and_colours(self):
        self.load()
        self.welcome(board(quotient='76.9', remainder='', active='quotient'))
        self.assertEqual(self.text('#quotient'), '76.9')
        self.assertEqual(self.colour('#quotient'), 'rgb(255, 200, 200)')
        self.assertEqual(self.colour('#remainder'), 'rgb(255, 255, 255)')
        self.assertEqual(self.colour('body'), 'rgb(192, 255, 192)')
        self.assertEqual(self.colour('.canvas'), 'rgb(255, 255, 192)')
        self.assertIn('rgb(192, 192, 255)', self.colour('#keyMenu', 'background'))
        self.assertIn('rgb(192, 255, 192)', self.colour('#key3', 'background'))
        labels = [b.text for b in self.d.find_elements(By.CSS_SELECTOR, '#keypad button')]
        self.assertEqual(labels, list('0123456789') + ['．', 'けす', 'ﾁｪｯｸ', '前解答', 'メニュー'])
        aria = {b.text: b.get_attribute('aria-label') for b in self.d.find_elements(By.CSS_SELECTOR, '#keypad button')}
        self.assertEqual((aria['3'], aria['．'], aria['ﾁｪｯｸ']), ('すうじ 3', '小数点', 'チェック'))
        self.assertEqual(self.d.find_elements(By.CSS_SELECTOR, '#keypad :not(button)'), [])
        self.assertFalse(self.visible('#right'), 'no answer unless the server sends one')

        self.welcome(board(active='remainder', showRemainder=False, showCheck=False, showKeypad=False,
                           instructionPoints=18))
        self.assertFalse(self.visible('#remainder'))
        self.assertFalse(self.visible('#keyCheck'))
        self.assertFalse(self.visible('#key5'))
        self.assertTrue(self.visible('#keyMenu'))
        self.assertLess(float(self.colour('#instruction', 'font-size')[:-2]),
                        float(self.colour('#header', 'font-size')[:-2]) * 1.2)

        self.welcome(board(rightAnswer={'text': '76.9 あまり 0', 'worked': None}))
        self.assertEqual(self.text('#rightText'), '76.9 あまり 0')
        self.assertEqual(self.colour('#rightText', 'color'), 'rgb(0, 0, 255)')
        self.assertFalse(self.visible('#workedOpen'), 'no worked division unless the server sends one')

    # ---- presses
    def test_keypad_and_keyboard_send_keys_with_rising_seq(self):
        self.load()
        self.welcome(board())
        for key in ('#key3', '#keyPoint', '#key7'):
            self.click(key)
        self.assertEqual(self.text('#quotient'), '3.7', 'typed keys show before the server answers')
        self.keys('4')
        self.js('document.dispatchEvent(new KeyboardEvent("keydown", {key: "５", bubbles: true}))')
        self.js('document.dispatchEvent(new KeyboardEvent("keydown", {key: "．", bubbles: true}))')
        self.keys(Keys.TAB)
        self.keys('9')
        self.keys(Keys.BACKSPACE)
        self.keys(Keys.ENTER)
        self.click('#quotient')
        self.click('#keyRecall')
        expected = [
            {'t': 'key', 'key': '3'}, {'t': 'key', 'key': '.'}, {'t': 'key', 'key': '7'},
            {'t': 'key', 'key': '4'}, {'t': 'key', 'key': '5'}, {'t': 'key', 'key': '.'},
            {'t': 'box', 'box': 'remainder'}, {'t': 'key', 'key': '9'}, {'t': 'erase'},
            {'t': 'check'}, {'t': 'box', 'box': 'quotient'},
        ]
        got = self.presses()
        self.assertEqual([{k: v for k, v in f.items() if k != 'seq'} for f in got], expected,
                         'a check waits for its answer, so 前解答 is held back')
        self.assertEqual([f['seq'] for f in got], list(range(1, len(expected) + 1)))
        self.deliver({'t': 'view', 'ack': len(expected), 'view': board(active='quotient')})
        self.click('#keyRecall')
        self.assertEqual(self.presses()[-1], {'t': 'recall', 'seq': len(expected) + 1})

    def test_keys_typed_in_the_name_box_are_not_answers(self):
        self.load()
        self.welcome(SIGNIN)
        self.el('#name').send_keys('ゆき3', Keys.ENTER)
        self.assertEqual(self.presses(), [{'t': 'signin', 'seq': 1, 'name': 'ゆき3', 'count': 5}])

    # ---- mark, message
    def test_mark_shows_red_beeps_and_is_announced(self):
        self.load()
        self.welcome(board())
        self.click('#key1')  # the first touch lets sound play
        for mark, spoken in (('×', '× まちがい'), ('○', '○ せいかい')):
            with self.subTest(mark=mark):
                tones = self.js('return __tones')
                # The mark, its look, and the view that follows, read in one
                # go: the mark's second may pass between slow round trips.
                seen = self.js(
                    '__server.deliver(arguments[0]);'
                    'const m = document.querySelector("#mark");'
                    'const shown = () => m.getClientRects().length > 0 && getComputedStyle(m).visibility !== "hidden";'
                    'const first = {shown: shown(), text: m.textContent, colour: getComputedStyle(m).color,'
                    '  left: m.getBoundingClientRect().x < document.querySelector("#expression").getBoundingClientRect().x};'
                    '__server.deliver(arguments[1]);'
                    'first.kept = shown();'
                    'return first;',
                    {'t': 'mark', 'mark': mark}, {'t': 'view', 'ack': 1, 'view': board()})
                self.assertTrue(seen['shown'])
                self.assertEqual(seen['text'], mark)
                self.assertEqual(seen['colour'], 'rgb(255, 0, 0)')
                self.assertTrue(seen['left'], 'the mark is left of the problem')
                self.assertTrue(seen['kept'], 'the view that follows keeps the mark up')
                self.wait(lambda: self.text('#live') == spoken, 'the announcement')
                self.assertEqual(self.js('return __tones'), tones + 1)
                self.wait(lambda: not self.visible('#mark'), 'the mark to go after a second', 3)
        # The last problem's mark is seen before the result picture replaces the board.
        self.assertTrue(self.js(
            '__server.deliver(arguments[0]); __server.deliver(arguments[1]);'
            'const up = s => { const e = document.querySelector(s);'
            '  return e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden"; };'
            'return up("#board") && up("#mark");',
            {'t': 'mark', 'mark': '○'}, {'t': 'view', 'ack': 1, 'view': RESULT}))
        self.wait(lambda: self.visible('#result') and not self.visible('#board'), 'the result after the mark', 3)

    def test_messages_show_in_turn_and_close_with_ok(self):
        self.load()
        self.welcome(board())
        self.deliver({'t': 'message', 'text': 'こたえをタイプしてください。'})
        self.deliver({'t': 'error', 'text': 'もういちど。'})
        self.assertTrue(self.visible('#veil'))
        self.assertEqual(self.text('#messageText'), 'こたえをタイプしてください。')
        self.assertEqual(self.js('return document.activeElement.id'), 'messageOk')
        self.keys('5')  # keys do not go past the box
        self.click('#messageOk')
        self.assertEqual(self.text('#messageText'), 'もういちど。')
        self.click('#messageOk')
        self.assertFalse(self.visible('#veil'))
        self.assertEqual(self.presses(), [])

    # ---- the line dropping
    def test_reconnect_keeps_typing_and_resends_unanswered_presses(self):
        self.load(token='T1')
        self.welcome(board())
        self.click('#key1')
        self.click('#key2')
        self.deliver({'t': 'view', 'ack': 2, 'view': board(quotient='12')})
        self.click('#key3')
        self.js('__server.drop()')
        self.assertTrue(self.visible('#offline'))
        self.assertEqual(self.text('#offline'), 'つながっていません')
        self.click('#key4')  # typed while the line is down
        self.assertEqual(self.text('#quotient'), '1234')
        self.assertEqual(len(self.presses()), 3)

        self.open_socket(2)
        self.assertEqual(self.js('return __server.sockets[1].sent'), [{'t': 'hello', 'token': 'T1'}])
        # The server had already taken the 3 before the line broke.
        self.welcome(board(quotient='123'))
        self.assertFalse(self.visible('#offline'))
        self.assertEqual(self.js('return __server.sockets[1].sent.slice(1)'),
                         [{'t': 'key', 'seq': 3, 'key': '3'}, {'t': 'key', 'seq': 4, 'key': '4'}])
        self.assertEqual(self.text('#quotient'), '1234')
        self.deliver({'t': 'view', 'ack': 3, 'view': board(quotient='123')})
        self.assertEqual(self.text('#quotient'), '1234')
        self.deliver({'t': 'view', 'ack': 4, 'view': board(quotient='1234')})
        self.assertEqual(self.text('#quotient'), '1234')
        self.click('#key5')
        self.assertEqual(self.presses()[-1], {'t': 'key', 'seq': 5, 'key': '5'})

    def test_reconnect_waits_longer_each_time(self):
        self.load()
        self.welcome(board())
        for n in range(2, 5):
            self.js('__server.drop()')
            self.wait(lambda: self.js('return __server.sockets.length') >= n, 'try %d' % n, 8)
        # From each drop to the next try: a timer never fires early, and a
        # busy machine only makes a wait longer, so the doubling shows in
        # the waits' least lengths.
        waits = self.js('const s = __server.sockets; return s.slice(1).map((t, i) => t.madeAt - s[i].droppedAt)')
        for wait, least in zip(waits, [500, 1000, 2000]):
            self.assertGreaterEqual(wait, least - 5)
        self.assertLess(waits[0], waits[1])
        self.assertLess(waits[1], waits[2])

    def test_reload_resumes_the_seat_and_its_count(self):
        self.load(token='T1')
        self.welcome(board())
        self.click('#key8')
        self.deliver({'t': 'view', 'ack': 1, 'view': board(quotient='8')})
        self.d.refresh()
        self.open_socket(1)
        self.assertEqual(self.frames(), [{'t': 'hello', 'token': 'T1'}])
        self.welcome(board(quotient='8'), token='T1')
        self.assertTrue(self.visible('#board'))
        self.assertEqual(self.text('#quotient'), '8')
        self.click('#key6')
        self.assertEqual(self.presses(), [{'t': 'key', 'seq': 2, 'key': '6'}])
        # The server forgot the seat and gave a new one: counting starts again.
        self.d.refresh()
        self.open_socket(1)
        self.welcome(SIGNIN, token='T9')
        self.el('#name').send_keys('じろう', Keys.ENTER)
        self.assertEqual(self.presses(), [{'t': 'signin', 'seq': 1, 'name': 'じろう', 'count': 5}])

    # ---- the worked division
    def test_worked_division_steps_through(self):
        self.load()
        self.welcome(board(rightAnswer={'text': '8 あまり 0.4', 'worked': WORKED}))
        self.click('#workedOpen')
        shown = lambda: sorted(self.js('return [...document.querySelectorAll("#workedGrid .wcell")].map(e => e.textContent)'))
        marked = lambda: self.js('return [...document.querySelectorAll("#workedGrid .marked")].map(e => e.textContent)')
        self.assertEqual(shown(), sorted(['5', '4', '0', '.', '4']))
        self.assertEqual(self.text('#workedCount'), '1 / 4')
        self.assertFalse(self.el('#workedBack').is_enabled())
        self.click('#workedNext')
        self.assertEqual(marked(), ['8'])
        self.assertEqual(self.colour('#workedGrid .marked', 'color'), 'rgb(255, 0, 0)')
        self.click('#workedNext')
        self.click('#workedNext')
        self.assertEqual(len(shown()), len(WORKED['cells']))
        self.assertEqual(self.js('return document.querySelectorAll("#workedGrid .wline").length'), 2)
        self.assertFalse(self.el('#workedNext').is_enabled())
        self.assertEqual(self.text('#workedAnswer'), '8 あまり 0.4')
        self.click('#workedBack')
        self.assertEqual(marked(), ['4', '0'])
        point = self.js('const p = [...document.querySelectorAll("#workedGrid .wcell")].find(e => e.textContent === ".");'
                        'const d = [...document.querySelectorAll("#workedGrid .wcell")].find(e => e.textContent === "0");'
                        'return [p.getBoundingClientRect().left, d.getBoundingClientRect().left, d.getBoundingClientRect().right]')
        self.assertTrue(point[1] + (point[2] - point[1]) / 2 < point[0] <= point[2] + 2, 'the point sits at its digit\'s lower right')
        self.click('#workedClose')
        self.assertFalse(self.visible('#worked'))
        self.assertEqual(self.presses(), [], 'the worked division is the page\'s own')

    # ---- sizes
    def test_every_size_fits_without_sideways_scrolling(self):
        os.makedirs(SHOTS, exist_ok=True)
        views = {
            'signin': SIGNIN, 'menu': MENU,
            'board': board(quotient='76.9', remainder='0.4', active='remainder',
                           rightAnswer={'text': '76.9 あまり 0', 'worked': WORKED}),
            'result': RESULT, 'allright': ALLRIGHT,
        }
        must_fit = {
            'board': ['#board', '#quotient', '#remainder', '#keyCheck', '#keyMenu', '#key0', '#key9', '#keyErase'],
            'signin': ['#name', '.start', 'input[name=count][value="10"]'],
            'menu': ['#levels button:last-child'],
            'result': ['#result [data-press=menu]', '#review'],
            'allright': ['#allright [data-press=menu]'],
        }
        self.load()
        for size, (width, height, touch) in SIZES.items():
            self.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': touch})
            for name, view in views.items():
                with self.subTest(size=size, view=name):
                    self.welcome(view)
                    self.js('document.activeElement && document.activeElement.blur()')
                    self.assertLessEqual(self.js('return document.documentElement.scrollWidth'), width)
                    for css in must_fit[name]:
                        r = self.js('return document.querySelector(arguments[0]).getBoundingClientRect().toJSON()', css)
                        self.assertTrue(r['left'] >= 0 and r['top'] >= 0 and r['right'] <= width and r['bottom'] <= height,
                                        '%s lies outside the screen: %r' % (css, r))
                    heights = self.js('return [...document.querySelectorAll("button")].filter(b => b.getClientRects().length)'
                                      '.map(b => [b.textContent, b.getBoundingClientRect().height, b.getBoundingClientRect().width])')
                    for label, h, w in heights:
                        self.assertGreaterEqual(min(h, w), 48, 'the key %r is too small to touch' % label)
                    self.d.save_screenshot(os.path.join(SHOTS, '%s-%s.png' % (size, name)))
            self.welcome(views['board'])
            self.assertEqual(self.visible('.pictures'), width >= 900 or height >= 900, 'pictures only where there is room')
            self.click('#workedOpen')
            for _ in WORKED['steps'][1:]:
                self.click('#workedNext')
            self.assertLessEqual(self.el('#workedClose').rect['y'] + self.el('#workedClose').rect['height'], height)
            self.d.save_screenshot(os.path.join(SHOTS, '%s-worked.png' % size))
            self.click('#workedClose')
        # The line down: the note is plain to see at every size.
        self.js('__server.drop()')
        for size, (width, height, touch) in SIZES.items():
            self.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': touch})
            r = self.js('return document.getElementById("offline").getBoundingClientRect().toJSON()')
            self.assertTrue(r['width'] > 0 and r['left'] >= 0 and r['right'] <= width, size)
            self.assertLessEqual(self.js('return document.documentElement.scrollWidth'), width)
            self.d.save_screenshot(os.path.join(SHOTS, '%s-offline.png' % size))


if __name__ == '__main__':
    unittest.main(verbosity=2)
