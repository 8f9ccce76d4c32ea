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
      // The game's input arrives through emscripten's SDL, which listens on the canvas and the document;
      // these listeners run after it, as the event bubbles up to the window, and wake the game's wait.
      ['keydown', 'keyup', 'mousedown', 'mouseup', 'mousemove', 'touchstart', 'touchmove', 'touchend'].forEach(
        function(type) { window.addEventListener(type, WuxalPage.wakeGame); });
      WuxalPage.touchAsMouse();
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

    // A finger plays as the mouse does: it comes to rest over the place it touches (a motion without a
    // button, which is what lets the play field pick up a die), presses, drags with the button held and
    // lets go. emscripten's SDL would press without the motion, so the touch reaches it as the mouse events
    // a mouse would send, and the touch itself neither reaches it nor scrolls or zooms the page. One finger
    // at a time; others are ignored. Registered before SDL's listeners, so these run first.
    touchAsMouse: function() {
      var canvas = Module['canvas'];
      if (!canvas) return;
      var finger = null;
      var send = function(type, touch, buttons) {
        canvas.dispatchEvent(new MouseEvent(type, {clientX: touch.clientX, clientY: touch.clientY, button: 0,
                                                   buttons: buttons, bubbles: true, cancelable: true}));
      };
      var ours = function(event) {
        for (var i = 0; i < event.changedTouches.length; i++)
          if (event.changedTouches[i].identifier === finger) return event.changedTouches[i];
        return null;
      };
      var handlers = {
        touchstart: function(event) {
          if (finger !== null) return;
          var touch = event.changedTouches[0];
          finger = touch.identifier;
          // The first motion jumps there, too far at once for the play field to follow (as a flung mouse
          // would be); the second, of no distance, is the pointer at rest over the place.
          send('mousemove', touch, 0);
          send('mousemove', touch, 0);
          send('mousedown', touch, 1);
        },
        touchmove: function(event) {
          var touch = ours(event);
          if (touch) send('mousemove', touch, 1);
        },
        touchend: function(event) {
          var touch = ours(event);
          if (!touch) return;
          finger = null;
          send('mouseup', touch, 0);
        },
      };
      handlers.touchcancel = handlers.touchend;
      Object.keys(handlers).forEach(function(type) {
        canvas.addEventListener(type, function(event) {
          event.preventDefault();
          event.stopImmediatePropagation();
          handlers[type](event);
        }, {capture: true, passive: false});
      });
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
