// One seat of the drill in a browser. The engine runs on the teacher's
// machine; this page draws the views it sends and sends back the pupil's
// presses. Link owns the socket, render() draws a view, Sound beeps.
(() => {
  'use strict';

  const TOKEN_KEY = 'mirute-seat-token';
  const SEQ_KEY = 'mirute-seat-seq';
  const $ = (id) => document.getElementById(id);

  const store = {
    get(key) { try { return localStorage.getItem(key) || ''; } catch (e) { return ''; } },
    set(key, value) { try { localStorage.setItem(key, String(value)); } catch (e) { /* private mode: keep going */ } },
  };

  // ---- Sound: a short tone made on the spot. iPads only let a page play
  // sound once it has been touched, so the context waits for the first touch.
  const Sound = (() => {
    let ctx = null;
    function wake() {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      try {
        if (!ctx) {
          ctx = new Ctx();
          // Older iPads stay silent until something has played inside a touch.
          const src = ctx.createBufferSource();
          src.buffer = ctx.createBuffer(1, 1, 22050);
          src.connect(ctx.destination);
          src.start(0);
        }
        if (ctx.state === 'suspended') ctx.resume();
      } catch (e) { ctx = null; }
    }
    function beep() {
      if (!ctx || ctx.state !== 'running') return;
      const now = ctx.currentTime;
      const osc = ctx.createOscillator();
      const gain = ctx.createGain();
      osc.type = 'square';
      osc.frequency.value = 880;
      gain.gain.setValueAtTime(0.0001, now);
      gain.gain.exponentialRampToValueAtTime(0.15, now + 0.01);
      gain.gain.exponentialRampToValueAtTime(0.0001, now + 0.18);
      osc.connect(gain);
      gain.connect(ctx.destination);
      osc.start(now);
      osc.stop(now + 0.2);
    }
    return { wake, beep };
  })();

  // ---- Link: the socket to the teacher's machine. Every press carries a
  // seq one higher than the last; presses stay in `pending` until a view
  // acknowledges them, and are sent again after a reconnect.
  const Link = (() => {
    let ws = null;
    let ready = false;            // a welcome came on this socket
    let delay = 500;
    let timer = 0;
    let sentToken = '';
    let seq = Number(store.get(SEQ_KEY)) || 0;
    let pending = [];
    const on = {};                // welcome, view, mark, message, state

    function url() {
      return (location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/ws';
    }

    function connect() {
      clearTimeout(timer);
      timer = 0;
      ready = false;
      let sock;
      try { sock = new WebSocket(url()); } catch (e) { retry(); return; }
      ws = sock;
      sock.onopen = () => {
        if (ws !== sock) return;
        sentToken = store.get(TOKEN_KEY);
        sock.send(JSON.stringify({ t: 'hello', token: sentToken }));
      };
      sock.onmessage = (event) => { if (ws === sock) receive(event.data); };
      sock.onclose = () => { if (ws === sock) dropped(); };
      sock.onerror = () => { if (ws === sock) { try { sock.close(); } catch (e) { /* closing anyway */ } } };
    }

    function dropped() {
      ws = null;
      ready = false;
      on.state(false);
      retry();
    }

    function retry() {
      if (timer) return;
      timer = setTimeout(connect, delay);
      delay = Math.min(delay * 2, 5000);
    }

    // Back in front (an iPad waking up, the network coming back): try now.
    function nudge() {
      if (ws || !timer) return;
      delay = 500;
      connect();
    }

    function receive(text) {
      let msg;
      try { msg = JSON.parse(text); } catch (e) { return; }
      if (!msg || typeof msg !== 'object') return;
      if (msg.t === 'welcome') {
        const token = String(msg.token || '');
        if (token !== sentToken) {           // a new seat: earlier presses were for another one
          pending = [];
          seq = 0;
          store.set(SEQ_KEY, 0);
        }
        store.set(TOKEN_KEY, token);
        ready = true;
        delay = 500;
        on.state(true);
        const resent = pending.length > 0;
        on.welcome(msg.view, resent);
        for (const press of pending) ws.send(JSON.stringify(press));
      } else if (msg.t === 'view') {
        if (typeof msg.ack === 'number') pending = pending.filter((p) => p.seq > msg.ack);
        on.view(msg.view, msg.ack);
      } else if (msg.t === 'mark') {
        on.mark(msg.mark);
      } else if (msg.t === 'message' || msg.t === 'error') {
        on.message(String(msg.text || ''));
      }
    }

    function press(fields) {
      seq += 1;
      store.set(SEQ_KEY, seq);
      const message = Object.assign({ t: fields.t, seq }, fields);
      pending.push(message);
      if (ready && ws) ws.send(JSON.stringify(message));
      return message;
    }

    return {
      on,
      connect,
      nudge,
      press,
      pending: () => pending,
      connected: () => ready,
    };
  })();

  // ---- What is on screen.
  const NAV = new Set(['signin', 'level', 'check', 'recall', 'menu', 'review']);
  const KEY_LABELS = { '.': '小数点', erase: 'けす', check: 'チェック', recall: 'ひとつ前の解答', menu: 'メニュー' };
  let view = null;                 // the last view from the server
  let frozen = null;               // boxes kept as they were while a reconnect catches up
  let workedStep = -1;             // -1: the worked division is closed
  let workedKey = '';
  let levelsKey = '';
  let markTimer = 0;
  let held = null;                 // a view that would hide the mark, drawn once it has been seen
  let focusBefore = null;
  const messages = [];

  function show(el, yes) { el.hidden = !yes; }

  // The answer boxes as the pupil has typed them: the server's view with
  // the presses it has not answered yet played on top (a key appends to the
  // active box, けす empties both, a tap on a box makes it active).
  function boxes() {
    const base = frozen || { quotient: view.quotient || '', remainder: view.remainder || '', active: view.active || 'quotient' };
    const b = Object.assign({}, base);
    for (const p of Link.pending()) {
      if (frozen && p.seq <= frozen.seq) continue;
      if (p.t === 'key') b[b.active] += p.key;
      else if (p.t === 'erase') { b.quotient = ''; b.remainder = ''; }
      else if (p.t === 'box') b.active = p.box;
    }
    return b;
  }

  function render(v) {
    view = v || {};
    const panel = view.panel;
    for (const id of ['signin', 'menu', 'board', 'result', 'allright']) show($(id), panel === id);
    $('who').textContent = view.name || '';
    if (panel === 'signin') drawSignin();
    if (panel === 'menu') drawLevels(view.levels || []);
    if (panel === 'board') drawBoard();
    if (panel === 'result') {
      $('score').textContent = view.score || '';
      show($('review'), !!view.showReview);
    }
    if (panel !== 'board') closeWorked();
    refreshBusy();
  }

  function drawSignin() {
    const name = $('name');
    if (document.activeElement !== name && !messages.length) {
      // A tablet's keyboard should not cover the screen unasked.
      if (!matchMedia('(pointer: coarse)').matches) name.focus();
    }
  }

  function plainCaption(level) {
    let text = String(level.caption || '').normalize('NFKC').replace(/\s+/g, ' ').trim();
    if (!text.startsWith('レベル')) text = 'レベル' + level.level + ' ' + text;
    return text;
  }

  function drawLevels(levels) {
    const key = JSON.stringify(levels);
    if (key === levelsKey) return;
    levelsKey = key;
    const box = $('levels');
    box.textContent = '';
    for (const level of levels) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'level';
      b.textContent = level.caption;
      b.setAttribute('aria-label', plainCaption(level));
      b.dataset.press = 'level';
      b.dataset.level = level.level;
      box.appendChild(b);
    }
  }

  function drawBoard() {
    $('header').textContent = view.header || '';
    const ins = $('instruction');
    ins.textContent = view.instruction || '';
    ins.classList.toggle('small', Number(view.instructionPoints) === 18);
    $('expression').textContent = view.expression || '';
    drawBoxes();
    show($('quotient'), view.showQuotient !== false);
    show($('remainderPart'), !!view.showRemainder);
    for (const k of document.querySelectorAll('#keypad .key')) show(k, view.showKeypad !== false);
    show($('keyRecall'), view.showKeypad !== false);
    show($('keyCheck'), view.showCheck !== false);
    const right = view.rightAnswer;
    show($('right'), !!right);
    $('rightText').textContent = right ? right.text || '' : '';
    const worked = right && right.worked;
    show($('workedOpen'), !!worked);
    const key = worked ? JSON.stringify(worked) : '';
    if (key !== workedKey) { workedKey = key; closeWorked(); }
    drawWorked();
  }

  function drawBoxes() {
    if (!view || view.panel !== 'board') return;
    const b = boxes();
    for (const name of ['quotient', 'remainder']) {
      const el = $(name);
      el.textContent = b[name];
      const on = b.active === name;
      el.classList.toggle('active', on);
      el.setAttribute('aria-pressed', String(on));
      el.setAttribute('aria-label', (name === 'quotient' ? 'こたえ ' : 'あまり ') + (b[name] || 'から'));
    }
  }

  // A check, a level or the like waits for its answer before it can be
  // pressed again; keys may run ahead.
  function busy() { return Link.pending().some((p) => NAV.has(p.t)); }
  function refreshBusy() {
    const b = busy();
    for (const el of document.querySelectorAll('[data-press]')) {
      if (el.dataset.press !== 'key' && el.dataset.press !== 'erase' && el.dataset.press !== 'box') el.setAttribute('aria-disabled', String(b));
    }
  }

  // ---- The worked division: the written division, one step at a time.
  function closeWorked() {
    if (workedStep < 0) return;
    workedStep = -1;
    show($('worked'), false);
  }

  function openWorked() {
    if (!view.rightAnswer || !view.rightAnswer.worked) return;
    workedStep = 0;
    show($('worked'), true);
    drawWorked();
    $('workedNext').focus();
  }

  function drawWorked() {
    if (workedStep < 0) return;
    const w = view.rightAnswer && view.rightAnswer.worked;
    if (!w) { closeWorked(); return; }
    const steps = w.steps || [];
    const last = Math.max(steps.length - 1, 0);
    workedStep = Math.min(workedStep, last);
    const W = 0.9;                 // a column's width, in the grid's em
    const c0 = Math.min(w.firstColumn, 0);
    const cols = w.lastColumn - c0 + 1;
    const grid = $('workedGrid');
    grid.textContent = '';
    grid.style.width = cols * W + 0.6 + 'em';
    grid.style.height = (w.rows || 1) * 1.5 + 0.2 + 'em';
    const at = (el, left, top) => { el.style.left = left + 'em'; el.style.top = top + 'em'; grid.appendChild(el); return el; };
    const marked = new Set((steps[workedStep] && steps[workedStep].marked) || []);
    (w.cells || []).forEach((cell, index) => {
      if (cell.step > workedStep) return;
      const el = document.createElement('span');
      const x = (cell.column - c0) * W + 0.2;
      el.textContent = cell.text;
      el.className = 'wcell' + (marked.has(index) ? ' marked' : '');
      if (cell.text === '.') {
        el.className += ' wpoint';
        at(el, x + W - 0.12, cell.row * 1.5);
      } else {
        at(el, x, cell.row * 1.5);
      }
    });
    if (w.firstColumn < 0) {
      const bracket = document.createElement('span');
      bracket.className = 'wbracket';
      bracket.textContent = ')';
      at(bracket, (0 - c0) * W - 0.05, 1.5);
    }
    for (const line of w.lines || []) {
      if (line.step > workedStep) continue;
      const el = document.createElement('span');
      el.className = 'wline';
      el.style.width = (line.toColumn - line.fromColumn + 1) * W + 'em';
      at(el, (line.fromColumn - c0) * W + 0.2, (line.row + 1) * 1.5);
    }
    $('workedCaption').textContent = steps[workedStep] ? steps[workedStep].caption : '';
    $('workedAnswer').textContent = workedStep === last ? w.answer || '' : '';
    $('workedCount').textContent = (workedStep + 1) + ' / ' + (last + 1);
    $('workedBack').disabled = workedStep === 0;
    $('workedNext').disabled = workedStep === last;
  }

  // ---- The mark, the message box and the connection note.
  function showMark(mark) {
    const el = $('mark');
    el.textContent = mark;
    el.classList.add('shown');
    clearTimeout(markTimer);
    markTimer = setTimeout(() => {
      markTimer = 0;
      el.classList.remove('shown');
      el.textContent = '';
      if (held) { const v = held; held = null; render(v); }
    }, 1000);
    Sound.beep();
    const live = $('live');
    live.textContent = '';
    setTimeout(() => { live.textContent = mark === '○' ? '○ せいかい' : '× まちがい'; }, 30);
  }

  function showMessage(text) {
    messages.push(text);
    if (messages.length === 1) openMessage();
  }
  function openMessage() {
    if (!focusBefore) focusBefore = document.activeElement;
    $('messageText').textContent = messages[0];
    show($('veil'), true);
    $('messageOk').focus();
  }
  function closeMessage() {
    messages.shift();
    if (messages.length) { openMessage(); return; }
    show($('veil'), false);
    if (focusBefore && focusBefore !== document.body && focusBefore.focus) focusBefore.focus();
    focusBefore = null;
  }

  function showConnected(yes) {
    show($('offline'), !yes);
    document.body.classList.toggle('down', !yes);
  }

  // ---- Presses.
  function press(fields) {
    if (!view) return;
    if (NAV.has(fields.t) && busy()) return;
    Link.press(fields);
    if (fields.t === 'key' || fields.t === 'erase' || fields.t === 'box') drawBoxes();
    refreshBusy();
  }

  function onBoard() { return view && view.panel === 'board' && messages.length === 0 && workedStep < 0; }

  function buildKeypad() {
    const pad = $('keypad');
    const add = (text, label, data, id, cls) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.setAttribute('aria-label', label);
      Object.assign(b.dataset, data);
      if (id) b.id = id;
      b.className = cls;
      pad.appendChild(b);
    };
    for (let d = 0; d <= 9; d++) add(String(d), 'すうじ ' + d, { press: 'key', key: String(d) }, 'key' + d, 'key digit');
    add('．', KEY_LABELS['.'], { press: 'key', key: '.' }, 'keyPoint', 'key');
    add('けす', KEY_LABELS.erase, { press: 'erase' }, 'keyErase', 'key');
    add('ﾁｪｯｸ', KEY_LABELS.check, { press: 'check' }, 'keyCheck', 'action');
    add('前解答', KEY_LABELS.recall, { press: 'recall' }, 'keyRecall', 'action');
    add('メニュー', KEY_LABELS.menu, { press: 'menu' }, 'keyMenu', 'action blue');
  }

  function onClick(event) {
    const b = event.target.closest('button');
    if (!b) return;
    if (b.dataset.box) { press({ t: 'box', box: b.dataset.box }); return; }
    const what = b.dataset.press;
    if (!what) return;
    if (what === 'key') press({ t: 'key', key: b.dataset.key });
    else if (what === 'level') press({ t: 'level', level: Number(b.dataset.level) });
    else press({ t: what });
  }

  function onSignin(event) {
    event.preventDefault();
    const name = $('name').value.trim();
    const count = Number((document.querySelector('input[name=count]:checked') || {}).value || 5);
    if (!name) { $('name').focus(); return; }
    press({ t: 'signin', name, count });
  }

  const FULLWIDTH = { '０': '0', '１': '1', '２': '2', '３': '3', '４': '4', '５': '5', '６': '6', '７': '7', '８': '8', '９': '9', '．': '.', '。': '.' };

  function onKey(event) {
    Sound.wake();
    if (messages.length) {
      if (event.key === 'Enter' || event.key === 'Escape') { event.preventDefault(); closeMessage(); }
      return;
    }
    if (workedStep >= 0 && event.key === 'Escape') { closeWorked(); return; }
    if (!onBoard() || event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
    const key = FULLWIDTH[event.key] || event.key;
    if (/^[0-9.]$/.test(key)) { event.preventDefault(); press({ t: 'key', key }); }
    else if (event.key === 'Backspace' || event.key === 'Delete') { event.preventDefault(); press({ t: 'erase' }); }
    else if (event.key === 'Enter') { event.preventDefault(); if (view.showCheck !== false) press({ t: 'check' }); }
    else if (event.key === 'Tab' && view.showRemainder) {
      event.preventDefault();
      press({ t: 'box', box: boxes().active === 'quotient' ? 'remainder' : 'quotient' });
    }
  }

  // ---- Wiring.
  Link.on.state = showConnected;
  Link.on.view = (v) => {
    if (frozen && !Link.pending().some((p) => p.seq <= frozen.seq)) frozen = null;
    // The last problem's mark stays up for its second before the result comes.
    if (markTimer && v && v.panel !== 'board') { held = v; return; }
    held = null;
    render(v);
  };
  Link.on.welcome = (v, resent) => {
    // Presses sent again may or may not have reached the server before the
    // line broke: keep the boxes as the pupil sees them until they are answered.
    const seen = view && view.panel === 'board' && v && v.panel === 'board' && resent ? boxes() : null;
    const list = Link.pending();
    frozen = seen ? Object.assign(seen, { seq: list[list.length - 1].seq }) : null;
    held = null;
    render(v);
  };
  Link.on.mark = showMark;
  Link.on.message = showMessage;

  buildKeypad();
  document.addEventListener('click', onClick);
  document.addEventListener('keydown', onKey);
  for (const type of ['pointerdown', 'touchend', 'click']) document.addEventListener(type, Sound.wake, { passive: true });
  $('signinForm').addEventListener('submit', onSignin);
  $('messageOk').addEventListener('click', closeMessage);
  $('workedOpen').addEventListener('click', openWorked);
  $('workedClose').addEventListener('click', () => { closeWorked(); $('workedOpen').focus(); });
  $('workedBack').addEventListener('click', () => { workedStep = Math.max(workedStep - 1, 0); drawWorked(); });
  $('workedNext').addEventListener('click', () => { workedStep += 1; drawWorked(); });
  document.addEventListener('visibilitychange', () => { if (!document.hidden) Link.nudge(); });
  window.addEventListener('online', Link.nudge);
  Link.connect();
})();
