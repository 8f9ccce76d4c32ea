// The page's side of the browser platform: plain functions that src/app/plattform_web.cpp calls. Linked into
// wuxal.js with --js-library; it uses emscripten's public interfaces only (Asyncify.handleSleep, FS, IDBFS).
mergeInto(LibraryManager.library, {
  $WuxalPage__deps: ['$FS', '$IDBFS', '$callUserCallback'],
  $WuxalPage__postset: 'WuxalPage.install();',
  $WuxalPage: {
    saveFolder: '/save',
    wake: null,          // resumes the game's wait for input; null while the game runs
    releaseLock: null,   // ends this tab's hold on the game
    storing: null,       // the last store to IndexedDB asked for, after which the next one runs
    storeWait: 1500,     // ms a store may take before the player hears that it failed

    install: function() {
      WuxalPage.storing = Promise.resolve();
      // The keys arrive through emscripten's SDL, which listens on the document; these listeners run after it,
      // as the event bubbles up to the window, and wake the game's wait. The pointer's events the page hears
      // itself (pointerInput), and so the name typed with a phone's keyboard (typeName).
      ['keydown', 'keyup'].forEach(function(type) { window.addEventListener(type, WuxalPage.wakeGame); });
      WuxalPage.pointerInput();
      window.addEventListener('resize', function() { WuxalPage.placeName(); });
      addOnPreRun(WuxalPage.openStorage);
      addOnExit(function() {
        WuxalPage.playing(false);
        if (WuxalPage.releaseLock) WuxalPage.releaseLock();
      });
    },

    wakeGame: function() {
      var wake = WuxalPage.wake;
      if (!wake) return;
      WuxalPage.wake = null;
      // As a timer's callback would: the end of the program (exit) stops here quietly.
      callUserCallback(wake);
    },

    // ---- the pointer and the typed name, which the page hears itself and the platform takes from `heard`

    // What the page heard for the game and the game has not taken yet, oldest first: [kind, x, y, buttons,
    // detail, shift] as plattform_web.cpp's PageInput has them: a motion (1), a press (2) or a release (3) of
    // the pointer at (x, y) in the game's pixels with SDL's mask of the buttons held after it, detail the button
    // pressed or released; or a key of the name (4), detail its SDL key.
    heard: [],
    buttons: 0,          // SDL's mask of the pointer's buttons, as last heard
    finger: null,        // the finger or pen that plays: {id, dx, dy}, the shift onto what it meant; else null
    targets: [],         // what a press can hit on the screen that shows: [left, top, right, bottom], edges in
    touchReach: 0,       // how far a touch beside a target reaches it, in the game's pixels

    hear: function(kind, at, detail, shift) {
      WuxalPage.heard.push([kind, at[0], at[1], WuxalPage.buttons, detail || 0, shift ? 1 : 0]);
    },

    // Where a pointer's event lies in the game's pixels (fractions kept), as the canvas shows them at the moment
    // it happens.
    inGame: function(event) {
      var canvas = Module['canvas'];
      var box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * canvas.width / box.width,
              (event.clientY - box.top) * canvas.height / box.height];
    },

    // The game's pixel at a point, kept on the screen as SDL 1.2 keeps the pointer.
    pixel: function(x, y) {
      var canvas = Module['canvas'];
      return [Math.min(Math.max(Math.floor(x), 0), canvas.width - 1),
              Math.min(Math.max(Math.floor(y), 0), canvas.height - 1)];
    },

    // The pixel a finger at (x, y) meant to press. A target that holds others (the tray, with the dice and the
    // cup) is a part of the screen of its own: a touch in it goes only to what it holds, and one outside it
    // only to the targets outside, among which it counts as one. On a target a touch is where it lies. Off
    // every target, where it lies in the gap between the nearest target and another in line with both (the
    // nearest such other), it goes to the one whose side of the gap it is on: the gap parts them halfway
    // between its own middle and the middle of their centres, so that a larger target reaches a little
    // further. Elsewhere a touch within touchReach of the nearest target goes to it, and one further off
    // stays where it is. A touch that goes to a target lands on the target's pixel nearest to it, except on
    // a part of the screen, where it stays where it is.
    aimed: function(x, y) {
      var all = WuxalPage.targets.map(function(a) { return {l: a[0], t: a[1], r: a[2] + 1, b: a[3] + 1}; });
      var inside = function(b) { return x >= b.l && x < b.r && y >= b.t && y < b.b; };
      // Whether outer holds inner and more (two dice may lie on one spot).
      var holds = function(outer, inner) {
        var size = function(b) { return (b.r - b.l) * (b.b - b.t); };
        return inner.l >= outer.l && inner.r <= outer.r && inner.t >= outer.t && inner.b <= outer.b &&
          size(outer) > size(inner);
      };
      var part = function(b) { return all.some(function(inner) { return holds(b, inner); }); };
      var within = all.filter(function(b) { return part(b) && inside(b); })[0];
      var boxes = all.filter(function(b) {
        return within ? holds(within, b) : !all.some(function(outer) { return holds(outer, b); });
      });
      if (!boxes.length || boxes.some(inside)) return WuxalPage.pixel(x, y);
      var away = function(b) {
        return Math.hypot(Math.max(b.l - x, 0, x - b.r), Math.max(b.t - y, 0, y - b.b));
      };
      boxes.sort(function(a, b) { return away(a) - away(b); });
      var a = boxes[0];
      var b = null;
      // The one of a and b that gets a point p in the gap between them along one axis, where q, the point
      // across it, lies in line with both; null when the point is not in such a gap.
      var parted = function(p, q, lo, hi, across, acrossEnd) {
        if (q < Math.max(a[across], b[across]) || q >= Math.min(a[acrossEnd], b[acrossEnd])) return null;
        var first = a[hi] <= b[lo] ? a : b;
        var second = first === a ? b : a;
        if (first[hi] > second[lo] || p < first[hi] || p >= second[lo]) return null;
        var gapMiddle = (first[hi] + second[lo]) / 2;
        var centres = (first[lo] + first[hi] + second[lo] + second[hi]) / 4;
        return p < (gapMiddle + centres) / 2 ? first : second;
      };
      var meant = null;
      for (var i = 1; i < boxes.length && !meant; i++) {
        b = boxes[i];
        meant = parted(x, y, 'l', 'r', 't', 'b') || parted(y, x, 't', 'b', 'l', 'r');
      }
      if (!meant && away(a) <= WuxalPage.touchReach) meant = a;
      if (!meant || part(meant)) return WuxalPage.pixel(x, y);
      return [Math.min(Math.max(Math.floor(x), meant.l), meant.r - 1),
              Math.min(Math.max(Math.floor(y), meant.t), meant.b - 1)];
    },

    // The pointer's events on the canvas, heard as they happen and mapped into the game's pixels at that
    // moment: emscripten's SDL maps an event only when the game reads it, with the canvas's box of that later
    // moment, so a press made during a roll landed elsewhere once the phone had turned. A mouse presses exactly
    // where it points. A finger (or a pen) plays as the mouse does: it comes to rest over the place it touches
    // (a motion without a button, which is what lets the play field pick up a die), presses, drags with the
    // button held and lets go; a touch that just misses a target lands on the one it meant (aimed), and its
    // drag keeps that shift. One finger at a time; others are ignored. The canvas holds on to a pointer that
    // presses until it lets go (pointer capture), so a drag that leaves the canvas goes on, kept on the
    // screen's edge as SDL 1.2 keeps it, and comes back. emscripten's SDL hears the mouse's and the touch's
    // events too; the platform leaves what it queues of them unread, and its handling keeps a touch from
    // scrolling or zooming the page.
    pointerInput: function() {
      var canvas = Module['canvas'];
      if (!canvas) return;
      // SDL's button mask from the DOM's: the DOM counts left 1, right 2, middle 4; SDL left, middle, right.
      var held = function(event) {
        var b = event.buttons;
        return (b & 1) | (b & 4 ? 2 : 0) | (b & 2 ? 4 : 0);
      };
      var place = function(event) {
        var at = WuxalPage.inGame(event);
        var finger = WuxalPage.finger;
        var shift = finger && finger.id === event.pointerId ? finger : {dx: 0, dy: 0};
        var p = WuxalPage.pixel(at[0], at[1]);
        return WuxalPage.pixel(p[0] + shift.dx, p[1] + shift.dy);
      };
      // A press or release for each button whose state changed; whether there was one.
      var buttonsChange = function(event, at) {
        var now = held(event);
        var changed = false;
        for (var button = 1; button <= 3; button++) {
          var bit = 1 << (button - 1);
          if ((now & bit) === (WuxalPage.buttons & bit)) continue;
          WuxalPage.buttons ^= bit;
          WuxalPage.hear(now & bit ? 2 : 3, at, button);
          changed = true;
        }
        return changed;
      };
      var ours = function(event) {
        return event.pointerType === 'mouse' || (WuxalPage.finger && WuxalPage.finger.id === event.pointerId);
      };
      var handlers = {
        pointerdown: function(event) {
          if (event.pointerType !== 'mouse') {
            if (WuxalPage.finger || !event.isPrimary) return;
            var at = WuxalPage.inGame(event);
            var raw = WuxalPage.pixel(at[0], at[1]);
            var meant = event.pointerType === 'touch' ? WuxalPage.aimed(at[0], at[1]) : raw;
            WuxalPage.finger = {id: event.pointerId, dx: meant[0] - raw[0], dy: meant[1] - raw[1]};
            // The first motion jumps there, too far at once for the play field to follow (as a flung mouse
            // would be); the second, of no distance, is the pointer at rest over the place.
            WuxalPage.hear(1, meant);
            WuxalPage.hear(1, meant);
          }
          try {
            canvas.setPointerCapture(event.pointerId);
          } catch (e) {}
          buttonsChange(event, place(event));
        },
        pointermove: function(event) {
          if (!ours(event)) return;
          var at = place(event);
          if (!buttonsChange(event, at)) WuxalPage.hear(1, at);
        },
        pointerup: function(event) {
          if (!ours(event)) return;
          buttonsChange(event, place(event));
          if (event.pointerType !== 'mouse') WuxalPage.finger = null;
          // A tap on the table while a name is typed opens the phone's keyboard, or keeps it open.
          WuxalPage.focusName(event.pointerType === 'touch');
        },
      };
      handlers.pointercancel = function(event) {
        if (!ours(event)) return;
        var at = place(event);
        for (var button = 1; button <= 3; button++) {
          var bit = 1 << (button - 1);
          if (!(WuxalPage.buttons & bit)) continue;
          WuxalPage.buttons &= ~bit;
          WuxalPage.hear(3, at, button);
        }
        if (event.pointerType !== 'mouse') WuxalPage.finger = null;
      };
      // A touch the browser no longer lets the page cancel (it sends some so, at times, after the page asked
      // for the whole screen) stops here: SDL would try to cancel it, which the browser reports as a fault.
      // Registered before SDL's listeners, so this runs first.
      ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
        canvas.addEventListener(type, function(event) {
          if (!event.cancelable) event.stopImmediatePropagation();
        }, {capture: true, passive: true});
      });
      // The game wakes once the browser has dispatched the whole of the input (the pointer's event, then the
      // touch's or the mouse's), rather than running in the middle of it.
      var wakeSoon = function() { setTimeout(WuxalPage.wakeGame, 0); };
      Object.keys(handlers).forEach(function(type) {
        canvas.addEventListener(type, function(event) {
          handlers[type](event);
          wakeSoon();
        });
      });
    },

    // While a name is typed, an editable field lies unseen over its cells and has the focus, so that a phone
    // opens its own keyboard. What is typed there, letters, word suggestions and what an input method composes,
    // reaches the game as the name entry's keys (nameTyped). A physical keyboard's keys never land in the field:
    // emscripten's SDL takes them from the document and cancels their typing, so none comes twice.
    nameField: null,     // the field while a name is typed; else null
    nameArea: null,      // the name's cells in the game's pixels: [left, top, right, bottom]
    nameCells: 0,        // how many cells the name has
    typed: '',           // the name as the game has it from the field

    typeName: function(area, cells) {
      var field = WuxalPage.nameField;
      if (!area) {
        if (field) {
          field.blur();
          field.remove();
        }
        WuxalPage.nameField = null;
        WuxalPage.nameArea = null;
        return;
      }
      WuxalPage.nameArea = area;
      WuxalPage.nameCells = cells;
      if (!field) {
        // A score has entered the table: now there is something the browser should not evict.
        WuxalPage.keepScores();
        field = document.createElement('input');
        field.type = 'text';
        field.id = 'wuxal-name';
        field.setAttribute('aria-label', 'Your name for the high-score table');
        field.setAttribute('autocomplete', 'off');
        field.setAttribute('autocapitalize', 'off');
        field.setAttribute('autocorrect', 'off');
        field.setAttribute('enterkeyhint', 'done');
        field.spellcheck = false;
        field.maxLength = cells;
        // Unseen and untouchable: the game draws the name, and a tap on the cells is the game's.
        field.style.cssText = 'position: fixed; margin: 0; padding: 0; border: 0; opacity: 0;' +
          ' background: transparent; color: transparent; caret-color: transparent; font-size: 16px;' +
          ' pointer-events: none; z-index: 1;';
        field.addEventListener('input', function(event) { WuxalPage.nameTyped(event.isComposing); });
        field.addEventListener('compositionend', function() { WuxalPage.nameTyped(false); });
        field.addEventListener('keydown', WuxalPage.nameKey);
        document.body.appendChild(field);
        WuxalPage.nameField = field;
        WuxalPage.typed = '';
        WuxalPage.keyboardAsked = false;
      }
      WuxalPage.placeName();
      WuxalPage.focusName();
    },

    // The field over the name's cells, wherever the canvas shows them now.
    placeName: function() {
      var field = WuxalPage.nameField;
      var area = WuxalPage.nameArea;
      if (!field || !area) return;
      var canvas = Module['canvas'];
      var box = canvas.getBoundingClientRect();
      var sx = box.width / canvas.width;
      var sy = box.height / canvas.height;
      field.style.left = (box.left + area[0] * sx) + 'px';
      field.style.top = (box.top + area[1] * sy) + 'px';
      field.style.width = ((area[2] - area[0] + 1) * sx) + 'px';
      field.style.height = ((area[3] - area[1] + 1) * sy) + 'px';
    },

    // Gives the field the focus. Some phones (Safari's) open their keyboard only for a focus that a touch
    // gives, and not for one the field has already: the first touch after the name entry began gives it anew.
    keyboardAsked: false,
    focusName: function(touch) {
      var field = WuxalPage.nameField;
      if (!field) return;
      if (touch && !WuxalPage.keyboardAsked) {
        WuxalPage.keyboardAsked = true;
        field.blur();
      }
      if (document.activeElement !== field) field.focus({preventScroll: true});
    },

    // A key pressed in the field that emscripten's SDL hands the game itself, and whose typing it cancels: the
    // field and the name it mirrors take it as the game does (the letters with shift or without, space, full
    // stop and Backspace), so that what is typed next in the field follows on from it.
    nameKey: function(event) {
      var field = WuxalPage.nameField;
      if (!field || event.isComposing || event.keyCode === 229) return;
      var code = event.keyCode;
      var typed = WuxalPage.typed;
      var cells = WuxalPage.nameCells;
      if (code === 8) {
        typed = typed.slice(0, typed.length === cells ? cells - 2 : Math.max(typed.length - 1, 0));
      } else {
        var c = code >= 65 && code <= 90 ? String.fromCharCode(code + (event.shiftKey ? 0 : 32)) :
          code === 32 ? ' ' : code === 190 ? '.' : '';
        if (!c) return;
        typed = (typed.length === cells ? typed.slice(0, cells - 1) : typed) + c;
      }
      WuxalPage.typed = typed;
      field.value = typed;
    },

    // The field's text changed: the game hears the keys that turn the name it has into the field's, as far as
    // the name's letters go (a to z, either case, space, full stop and underscore; the rest is left out). Its
    // Backspace takes away the letter before the cursor, except in the last cell, where the cursor stays: there
    // it takes that cell's letter and the one before.
    nameTyped: function(composing) {
      var field = WuxalPage.nameField;
      if (!field) return;
      var cells = WuxalPage.nameCells;
      var letter = function(c) { return /^[A-Za-z ._]$/.test(c); };
      var want = Array.from(field.value).filter(letter).join('').slice(0, cells);
      // While an input method composes, its text stays as it is; the game shows what it has so far.
      if (!composing && field.value !== want) field.value = want;
      var have = WuxalPage.typed;
      var same = 0;
      while (same < have.length && same < want.length && have[same] === want[same]) same++;
      var length = have.length;
      while (length > same) {
        WuxalPage.hear(4, [0, 0], 8);
        length = length === cells ? cells - 2 : length - 1;
      }
      for (var i = Math.max(length, 0); i < want.length; i++) {
        var c = want[i];
        var lower = c.toLowerCase();
        WuxalPage.hear(4, [0, 0], lower.charCodeAt(0), c !== lower);
      }
      WuxalPage.typed = want;
      WuxalPage.wakeGame();
    },

    // One game per browser profile at a time: the game keeps its table in memory and writes it whole, so a
    // second tab's save would drop the entries the first one made since the second began. A tab waits for the
    // lock before it reads the record and keeps it until the game ends or the tab closes. A reload of the tab
    // that plays takes the lock back from a tab that got it in the meantime (that one waits again), so the
    // game stays where the player is. Where the browser has no Web Locks (a page not served from localhost or
    // HTTPS) the game starts at once.
    openStorage: function() {
      // The game reads and writes wuxal.conf in its working folder, beside images/ and sounds/, in memory; the
      // page copies it into the stored folder to store it. Not a link into that folder: the game's fsync of a
      // file there would store the folder itself, and wait for ever where IndexedDB never answers.
      FS.mkdir(WuxalPage.saveFolder);
      // Without IndexedDB nothing is stored (IDBFS would stop the program on its first use).
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        WuxalPage.storageOff('this browser keeps no data for pages');
        return;
      }
      FS.mount(IDBFS, {}, WuxalPage.saveFolder);
      addRunDependency('wuxal-save');
      if (!navigator.locks) {
        WuxalPage.loadStorage();
        return;
      }
      var reloaded = false;
      try {
        var how = performance.getEntriesByType('navigation')[0];
        reloaded = !!how && how.type === 'reload' && sessionStorage.getItem(WuxalPage.playingKey) === '1';
      } catch (e) {}
      if (Module['onWaitingForOtherTab'] && !reloaded) {
        navigator.locks.query().then(function(state) {
          var held = (state.held || []).some(function(lock) { return lock.name === 'wuxal-game'; });
          if (held && WuxalPage.releaseLock === null) Module['onWaitingForOtherTab']();
        }, function() {});
      }
      navigator.locks.request('wuxal-game', {steal: reloaded}, function() {
        WuxalPage.playing(true);
        return new Promise(function(release) {
          WuxalPage.releaseLock = release;
          WuxalPage.loadStorage();
        });
      }).catch(function(error) {
        // The tab that played was reloaded and took the game back before this one's player did anything
        // here: this tab waits again, as it did before.
        if (error && error.name === 'AbortError') {
          WuxalPage.playing(false);
          location.reload();
        }
      });
    },

    playingKey: 'wuxal-playing',
    // Marks this tab, for its next reload, as the one that plays.
    playing: function(yes) {
      try {
        if (yes) sessionStorage.setItem(WuxalPage.playingKey, '1');
        else sessionStorage.removeItem(WuxalPage.playingKey);
      } catch (e) {}
    },

    // Reads the stored folder, then lets the game start. An IndexedDB that fails, or does not answer within
    // storageWait ms, leaves the game to start with its defaults, and keeps nothing this visit.
    storageWait: 4000,
    loadStorage: function() {
      var started = false;
      var start = function(why) {
        if (started) return;
        started = true;
        clearTimeout(late);
        if (why) WuxalPage.storageOff(why);
        removeRunDependency('wuxal-save');
      };
      var late = setTimeout(function() { start('the browser\'s storage does not answer'); }, WuxalPage.storageWait);
      FS.syncfs(true, function(error) {
        if (!error && !started) WuxalPage.copy(WuxalPage.saveFolder + WuxalPage.record, WuxalPage.record);
        start(error ? String(error) : '');
      });
    },

    record: '/wuxal.conf',  // the game's, in memory; stored as saveFolder + record
    // Copies a file if it is there; whether it was.
    copy: function(from, to) {
      if (!FS.analyzePath(from).exists) return false;
      FS.writeFile(to, FS.readFile(from));
      return true;
    },

    // Whether the settings reach IndexedDB this visit.
    storage: true,
    storageOff: function(why) {
      WuxalPage.storage = false;
      console.warn('Wuxal: no stored settings (' + why + '); the game starts with its defaults');
      WuxalPage.note('Scores are not kept this time: the browser does not store them.');
    },

    note: function(text) {
      if (Module['onNote']) Module['onNote'](text);
    },

    // Asks the browser, once a visit, to keep the stored table under storage pressure. Asked when a score
    // enters the table, the moment the player has something to keep.
    askedToPersist: false,
    keepScores: function() {
      if (WuxalPage.askedToPersist || !navigator.storage || !navigator.storage.persist) return;
      WuxalPage.askedToPersist = true;
      navigator.storage.persisted().then(function(persisted) {
        if (!persisted) return navigator.storage.persist();
      }).catch(function() {});
    },
  },

  // Sleeps, running nothing, until the page hears input for the game.
  wuxal_wait_for_input__deps: ['$WuxalPage', '$Asyncify'],
  wuxal_wait_for_input: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      WuxalPage.wake = wakeUp;
    });
  },

  // Takes the oldest input the page heard for the game into into[0..5] (plattform_web.cpp's PageInput); 0 when
  // there is none.
  wuxal_next_input__deps: ['$WuxalPage'],
  wuxal_next_input: function(into) {
    var next = WuxalPage.heard.shift();
    if (!next) return 0;
    for (var i = 0; i < 6; i++) HEAP32[(into >> 2) + i] = next[i];
    return 1;
  },

  // What a press can hit on the screen that shows (count areas of four ints: left, top, right, bottom, edges
  // in), how far a touch beside a target reaches it, and where a name of `cells` cells is typed (0: none).
  wuxal_press_targets__deps: ['$WuxalPage'],
  wuxal_press_targets: function(areas, count, reach, name, cells) {
    var area = function(at) {
      var i = at >> 2;
      return [HEAP32[i], HEAP32[i + 1], HEAP32[i + 2], HEAP32[i + 3]];
    };
    var targets = [];
    for (var n = 0; n < count; n++) targets.push(area(areas + 16 * n));
    WuxalPage.targets = targets;
    WuxalPage.touchReach = reach;
    WuxalPage.typeName(name ? area(name) : null, cells);
  },

  // The game's first picture is on the canvas.
  wuxal_first_picture__deps: ['$WuxalPage'],
  wuxal_first_picture: function() {
    if (Module['onFirstPicture']) Module['onFirstPicture']();
  },

  // The game has written its settings: a copy goes into the stored folder, and the folder to IndexedDB, one
  // store after the other, so that an older picture of the folder never lands after a newer one. A store that fails, or is
  // not done within storeWait ms (IDBFS never answers when the browser aborts its write, as for an exhausted
  // quota), tells the player; the next save stores the folder again, with what this one missed.
  wuxal_store_settings__deps: ['$WuxalPage'],
  wuxal_store_settings: function() {
    if (!WuxalPage.storage || !WuxalPage.copy(WuxalPage.record, WuxalPage.saveFolder + WuxalPage.record)) return;
    WuxalPage.storing = WuxalPage.storing.then(function() {
      return new Promise(function(done) {
        var answered = false;
        var failed = function(why) {
          console.warn('Wuxal: the settings could not be stored (' + why + ')');
          WuxalPage.note('Your scores could not be stored; the next save tries again.');
        };
        var late = setTimeout(function() {
          answered = true;
          failed('the browser\'s storage does not answer');
          done();
        }, WuxalPage.storeWait);
        FS.syncfs(false, function(error) {
          if (answered) return;
          answered = true;
          clearTimeout(late);
          if (error) failed(error);
          else window.wuxalSaves = (window.wuxalSaves || 0) + 1;  // the page's count, which tests wait on
          done();
        });
      });
    });
  },

  // Sleeps for a designed pause. A hidden page does not wait: an animation under way when the page is hidden
  // runs out at once (the browser would hold its timers back for seconds), so the player comes back to its
  // end; on a page in view every pause keeps its length.
  wuxal_pause__deps: ['$WuxalPage', '$Asyncify', '$callUserCallback'],
  wuxal_pause: function(ms) {
    // Always through handleSleep, which also ends the rewinding of the sleep before this one.
    return Asyncify.handleSleep(function(wakeUp) {
      if (document.hidden) {
        wakeUp();
        return;
      }
      var timer = 0;
      var over = function() {
        if (timer === 0 || (this === document && !document.hidden)) return;
        clearTimeout(timer);
        timer = 0;
        document.removeEventListener('visibilitychange', over);
        callUserCallback(wakeUp);
      };
      timer = setTimeout(over, ms);
      document.addEventListener('visibilitychange', over);
    });
  },
});
