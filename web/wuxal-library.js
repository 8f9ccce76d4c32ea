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

    install: function() {
      WuxalPage.storing = Promise.resolve();
      // The game's input arrives through emscripten's SDL, which listens on the canvas and the document;
      // these listeners run after it, as the event bubbles up to the window, and wake the game's wait.
      ['keydown', 'keyup', 'mousedown', 'mouseup', 'mousemove', 'touchstart', 'touchmove', 'touchend'].forEach(
        function(type) { window.addEventListener(type, WuxalPage.wakeGame); });
      WuxalPage.touchAsMouse();
      addOnPreRun(WuxalPage.openStorage);
      addOnExit(function() {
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
    // lock before it reads the record and keeps it until the game ends or the tab closes. Where the browser
    // has no Web Locks (a page not served from localhost or HTTPS) the game starts at once.
    openStorage: function() {
      FS.mkdir(WuxalPage.saveFolder);
      FS.mount(IDBFS, {}, WuxalPage.saveFolder);
      // The game reads and writes wuxal.conf in its working folder, beside images/ and sounds/; it saves
      // through the link into the stored folder.
      FS.symlink(WuxalPage.saveFolder + '/wuxal.conf', '/wuxal.conf');
      addRunDependency('wuxal-save');
      var load = function() {
        FS.syncfs(true, function(error) {
          if (error) console.warn('Wuxal: no stored settings (' + error + '); the game starts with its defaults');
          removeRunDependency('wuxal-save');
        });
      };
      if (!navigator.locks) {
        load();
        return;
      }
      if (Module['onWaitingForOtherTab']) {
        navigator.locks.query().then(function(state) {
          var held = (state.held || []).some(function(lock) { return lock.name === 'wuxal-game'; });
          if (held && WuxalPage.releaseLock === null) Module['onWaitingForOtherTab']();
        }, function() {});
      }
      navigator.locks.request('wuxal-game', function() {
        return new Promise(function(release) {
          WuxalPage.releaseLock = release;
          load();
        });
      });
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

  // The game has written its settings into the stored folder: they go to IndexedDB, one store after the
  // other, so that an older picture of the folder never lands after a newer one.
  wuxal_store_settings__deps: ['$WuxalPage'],
  wuxal_store_settings: function() {
    WuxalPage.storing = WuxalPage.storing.then(function() {
      return new Promise(function(done) {
        FS.syncfs(false, function(error) {
          if (error) console.warn('Wuxal: the settings could not be stored (' + error + ')');
          else window.wuxalSaves = (window.wuxalSaves || 0) + 1;  // the page's count, which tests wait on
          done();
        });
      });
    });
  },
});
