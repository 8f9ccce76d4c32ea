// The browser's half of the platform layer: the game's sleep until input, the news of its first picture,
// sound under the autoplay policy, and wuxal.conf kept in IndexedDB. Linked into wuxal.js with --js-library.
mergeInto(LibraryManager.library, {
  $WuxalPlatform__deps: ['$FS', '$IDBFS', '$SDL', '$callUserCallback', '$PATH_FS', 'SDL_LockSurface',
    'SDL_UnlockSurface', 'SDL_ConvertSurface', 'SDL_FillRect', 'Mix_LoadWAV_RW', 'SDL_FreeRW', 'SDL_Delay', '$Asyncify'],
  $WuxalPlatform__postset: 'WuxalPlatform.install();',
  $WuxalPlatform: {
    saveFolder: '/save',
    saveFile: '/save/wuxal.conf',
    wake: null,          // resumes the game's sleep; null while the game runs
    pictureShown: false,
    updated: false,      // the game has shown a picture that the page has not yet told of
    pending: [],         // the game's drawing on its screen not yet on the canvas, in order (drawAtFrameRate)
    releaseLock: null,   // ends this tab's hold on the game
    flushing: false,     // a flush to IndexedDB is under way
    flushAgain: false,   // a save came while it was
    storedRecord: null,  // wuxal.conf's bytes as IndexedDB holds them, where that is known for sure
    quietTimer: null,    // suspends the sound output when it fires and nothing sounds
    quiet: false,        // the sound output has been suspended and not resumed since
    sounds: {},          // the first load of each tune and effect by its path, whose decoded sound later loads share
    filePixels: {},      // the pixels of each picture file by its path, as a lock reads them, read once

    install: function() {
      // SDL queues the input it hears on the canvas and the document; these run after its listeners, as the
      // event bubbles up to the window.
      ['keydown', 'keyup', 'mousedown', 'mouseup', 'mousemove'].forEach(function(type) {
        window.addEventListener(type, WuxalPlatform.wakeGame);
      });
      // The mixer decodes the sounds with Web Audio as the game loads them, in the background; decoded
      // while the data loads they would hold the game's start until every one could play through.
      Module['noAudioDecoding'] = true;
      WuxalPlatform.openScreen();
      WuxalPlatform.blitWithoutReading();
      WuxalPlatform.reuseCanvasesBySize();
      WuxalPlatform.lockPicturesFromMemory();
      WuxalPlatform.drawAtFrameRate();
      WuxalPlatform.decodeSoundsOnce();
      WuxalPlatform.allowSound();
      WuxalPlatform.quietWhenSilent();
      WuxalPlatform.decodeGifs();
      WuxalPlatform.touchAsMouse();
      addOnPreRun(WuxalPlatform.openStorage);
      // After the game SDL would still take every key from the page, Enter on its button too.
      addOnExit(function() {
        WuxalPlatform.drawPending();
        ['keydown', 'keyup', 'keypress'].forEach(function(type) {
          document.removeEventListener(type, SDL.receiveEvent);
        });
      });
    },

    // The game's screen is the page's canvas, and a canvas keeps the attributes of its first context: taken
    // here, before emscripten's SDL asks for a plain one. Desynchronized, the canvas reaches the display
    // without a main frame of the page for every update (a roll has some 90): a page drawing 80 updates cost
    // the main thread a third of what it cost with a plain canvas. Without alpha the compositor need not blend
    // it, and the game's screen is opaque anyway.
    openScreen: function() {
      var canvas = Module['canvas'];
      if (canvas) canvas.getContext('2d', {alpha: false, desynchronized: true});
    },

    // After a blit onto any surface but the screen, emscripten's SDL copies the whole surface's pixels from its
    // canvas into memory, for code that reads pixels without locking the surface. The game locks first, and a
    // lock copies them anyway; without this a change to the high-score table read its 640 x 480 picture back
    // once for each of the table's some 190 letters and digits, 0.8 s of the main thread. The blit draws as
    // before; the one thing left out is that copy, which emscripten skips when the target is the screen.
    blitWithoutReading: function() {
      var blit = SDL.blitSurface;
      SDL.blitSurface = function(src, srcrect, dst, dstrect, scale) {
        var screen = SDL.screen;
        SDL.screen = dst;
        try {
          return blit(src, srcrect, dst, dstrect, scale);
        } finally {
          SDL.screen = screen;
        }
      };
    },

    // The game converts every picture it loads, a roll's five dice and two cups too: it locks the loaded
    // surface to read its pixels, which copies them out of the canvas (getImageData, about 0.2 ms even for a
    // die), and unlocks it, which copies them back (putImageData, as dear). A surface whose pixels are a
    // file's as it was loaded, or as it was copied whole, keeps the file's path (SDL.surfaces[...].file), until
    // something draws onto it; its lock takes the file's pixels from memory, read from a canvas once per file,
    // and its unlock puts nothing back while the game has left them as they were. These run in place of
    // emscripten's functions for the game and for emscripten's SDL itself: install runs before the game's
    // imports are gathered.
    lockPicturesFromMemory: function() {
      var lock = _SDL_LockSurface;
      var unlock = _SDL_UnlockSurface;
      var convert = _SDL_ConvertSurface;
      var fill = _SDL_FillRect;
      var blit = SDL.blitSurface;
      var pixelsOf = WuxalPlatform.pixelsOf;
      _SDL_LockSurface = function(surf) {
        var info = SDL.surfaces[surf];
        // A lock within a lock reads nothing; a surface without memory of its own takes emscripten's way.
        if (!info.file || info.locked || !info.buffer) return lock(surf);
        info.locked = 1;
        HEAPU8.set(pixelsOf(info), info.buffer);
        return 0;
      };
      _SDL_UnlockSurface = function(surf) {
        var info = SDL.surfaces[surf];
        if (!info.file || info.locked !== 1) return unlock(surf);
        var pixels = new Int32Array(pixelsOf(info).buffer);
        var start = info.buffer >> 2;
        var memory = HEAP32.subarray(start, start + pixels.length);
        var i = 0;
        while (i < pixels.length && memory[i] === pixels[i]) i++;
        if (i === pixels.length) {
          info.locked = 0;
          return;
        }
        // The game changed them: emscripten's unlock puts them into the canvas, and the surface is its own.
        info.file = null;
        info.image = info.ctx.createImageData(info.width, info.height);
        unlock(surf);
      };
      _SDL_ConvertSurface = function(surf, format, flags) {
        var copy = convert(surf, format, flags);
        if (copy) SDL.surfaces[copy].file = SDL.surfaces[surf].file;
        return copy;
      };
      // What draws onto a surface makes its pixels its own.
      _SDL_FillRect = function(surf, rect, color) {
        SDL.surfaces[surf].file = null;
        return fill(surf, rect, color);
      };
      SDL.blitSurface = function(src, srcrect, dst, dstrect, scale) {
        SDL.surfaces[dst].file = null;
        return blit(src, srcrect, dst, dstrect, scale);
      };
    },

    // A roll's shaking updates the screen every 10 ms, and every task that draws on the page's canvas ends in
    // a frame for the compositor: the canvas's pixels copied into a resource, handed over and taken back,
    // whatever changed. Every sleep is a task of its own too, with the game's stack unwound and wound again.
    // Such a task and its frame cost the main thread some 1.2 ms here even on a page that draws nothing but one
    // small picture from a timer, so a roll at 50 pictures could not stay under 5 % of its pauses whatever the
    // game did. So what the game draws on its screen waits in a list, and its short pauses add up: the game goes
    // on to its next update at once, and the list is drawn onto the canvas when the pauses owed reach a frame
    // (two refreshes of a 60 Hz display) and the game sleeps them all, or when it waits for input. The canvas
    // so shows at most 30 pictures a second: a roll's shaking every fourth update and its falling every other
    // step, each shown at the start of the pauses slept together; the fades every fourth or seventh update.
    // The pauses keep their sum. Nothing is left out and nothing changes order; every picture is on the canvas
    // before the game waits for the player. Whatever reads the screen or changes a picture that the list still
    // draws from has the list drawn first.
    frameMs: 1000 / 30,
    owedMs: 0,           // the pauses the game has gone on through since it last slept

    drawAtFrameRate: function() {
      var blit = SDL.blitSurface;
      var fill = _SDL_FillRect;
      var lock = _SDL_LockSurface;
      var unlock = _SDL_UnlockSurface;
      var make = SDL.makeSurface;
      var sleep = _SDL_Delay;
      var pending = WuxalPlatform.pending;
      // Stands in for the screen's context while emscripten's blit and fill work out their rectangles; they
      // use no more of it than this.
      var list = {
        globalAlpha: 1,
        fillStyle: '',
        save: function() {},
        restore: function() {},
        source: null,
        drawImage: function(canvas, sx, sy, sw, sh, dx, dy, dw, dh) {
          // An opaque picture drawn whole over earlier drawing hides it: a roll's shaking draws the tray's
          // lower part in every update, over the last update's cup.
          var info = this.source;
          if (this.globalAlpha === 1 && sx >= 0 && sy >= 0 && sx + sw <= info.width && sy + sh <= info.height &&
              sw === dw && sh === dh && WuxalPlatform.isOpaque(info)) {
            var kept = 0;
            for (var i = 0; i < pending.length; i++) {
              var at = pending[i].length === 5 ? 1 : 6;
              var op = pending[i];
              if (!(op[at] >= dx && op[at + 1] >= dy && op[at] + op[at + 2] <= dx + dw && op[at + 1] + op[at + 3] <= dy + dh))
                pending[kept++] = op;
            }
            pending.length = kept;
          }
          // A fade draws an opaque picture translucently over the whole screen at every update, and the canvas
          // draws each of them; drawn over the same picture at the same place it is one drawing whose
          // opacity adds up as two layers' do. Shown is the same blend but for rounding, each step's and
          // not the sum's.
          var last = pending[pending.length - 1];
          if (this.globalAlpha < 1 && last && last[0] === canvas && last[1] < 1 && last[2] === sx && last[3] === sy &&
              last[4] === sw && last[5] === sh && last[6] === dx && last[7] === dy && last[8] === dw && last[9] === dh &&
              WuxalPlatform.isOpaque(info)) {
            last[1] = 1 - (1 - last[1]) * (1 - this.globalAlpha);
            return;
          }
          pending.push([canvas, this.globalAlpha, sx, sy, sw, sh, dx, dy, dw, dh]);
        },
        fillRect: function(x, y, w, h) {
          pending.push([this.fillStyle, x, y, w, h]);
        },
      };
      var listed = function(surf, draw) {
        var info = SDL.surfaces[surf];
        var ctx = info.ctx;
        info.ctx = list;
        try {
          return draw();
        } finally {
          info.ctx = ctx;
        }
      };
      SDL.blitSurface = function(src, srcrect, dst, dstrect, scale) {
        if (dst !== SDL.screen || src === SDL.screen) {
          WuxalPlatform.drawPending();
          return blit(src, srcrect, dst, dstrect, scale);
        }
        list.source = SDL.surfaces[src];
        return listed(dst, function() { return blit(src, srcrect, dst, dstrect, scale); });
      };
      _SDL_FillRect = function(surf, rect, color) {
        if (surf !== SDL.screen) {
          WuxalPlatform.drawPending();
          return fill(surf, rect, color);
        }
        return listed(surf, function() { return fill(surf, rect, color); });
      };
      _SDL_LockSurface = function(surf) {
        if (surf === SDL.screen) WuxalPlatform.drawPending();
        return lock(surf);
      };
      _SDL_UnlockSurface = function(surf) {
        WuxalPlatform.drawPending();
        return unlock(surf);
      };
      // A new surface may get the canvas of a freed one that the list still draws from.
      SDL.makeSurface = function() {
        WuxalPlatform.drawPending();
        return make.apply(SDL, arguments);
      };
      _SDL_Delay = function(ms) {
        // Called again as the game wakes (asyncify's rewind): the sleep is over.
        if (Asyncify.state !== Asyncify.State.Normal) return sleep(ms);
        var owed = WuxalPlatform.owedMs + ms;
        if (pending.length && owed < WuxalPlatform.frameMs) {
          WuxalPlatform.owedMs = owed;
          return;
        }
        WuxalPlatform.owedMs = 0;
        WuxalPlatform.drawPending();
        return sleep(owed);
      };
    },

    drawPending: function() {
      var pending = WuxalPlatform.pending;
      if (pending.length) {
        var ctx = SDL.surfaces[SDL.screen].ctx;
        for (var i = 0; i < pending.length; i++) {
          var op = pending[i];
          if (op.length === 5) {
            ctx.globalAlpha = 1;
            ctx.fillStyle = op[0];
            ctx.fillRect(op[1], op[2], op[3], op[4]);
          } else {
            ctx.globalAlpha = op[1];
            ctx.drawImage(op[0], op[2], op[3], op[4], op[5], op[6], op[7], op[8], op[9]);
          }
        }
        ctx.globalAlpha = 1;
        pending.length = 0;
      }
      if (WuxalPlatform.updated && !WuxalPlatform.pictureShown) {
        WuxalPlatform.pictureShown = true;
        if (Module['onFirstPicture']) Module['onFirstPicture']();
      }
    },

    // The pixels of the file a surface still holds (its `file`), as a lock reads them: read once per file.
    pixelsOf: function(info) {
      var pixels = WuxalPlatform.filePixels[info.file];
      if (!pixels) {
        pixels = info.ctx.getImageData(0, 0, info.width, info.height).data;
        WuxalPlatform.filePixels[info.file] = pixels;
      }
      return pixels;
    },

    // Whether a surface's pixels are a file's without a transparent or translucent one; asked once per file.
    opaqueFiles: {},
    isOpaque: function(info) {
      if (!info.file) return false;
      var opaque = WuxalPlatform.opaqueFiles[info.file];
      if (opaque === undefined) {
        var pixels = WuxalPlatform.pixelsOf(info);
        opaque = true;
        for (var i = 3; i < pixels.length && opaque; i += 4) opaque = pixels[i] === 255;
        WuxalPlatform.opaqueFiles[info.file] = opaque;
      }
      return opaque;
    },

    // emscripten's SDL keeps the canvases of freed surfaces and gives the last one kept to the next surface,
    // whatever its size; a canvas that changes its size gets new pixels, as a new canvas does, which cost
    // some 7 ms for 640 x 480 here (the memory is shared with the compositor). A surface gets a kept canvas of
    // its own size where there is one: the high-score table's copy of its picture, the dice of every roll.
    reuseCanvasesBySize: function() {
      var make = SDL.makeSurface;
      SDL.makeSurface = function(width, height) {
        var pool = SDL.canvasPool;
        for (var i = pool.length - 1; i >= 0; i--) {
          if (pool[i].width === width && pool[i].height === height) {
            pool.push(pool.splice(i, 1)[0]);
            break;
          }
        }
        return make.apply(SDL, arguments);
      };
    },

    // Every change of screen loads its tune afresh, each screen its effects (the high-score table its fanfare at
    // every visit), and the mixer reads the file and decodes the whole sound with Web Audio at every load: for a
    // tune some 40 ms of the main thread to take over the decoded sound, besides the decoding itself. The sounds
    // are files of the site that never change, so each is decoded once and later loads share its decoded sound
    // (a freed sound frees only its number, never the decoded one). Held for good: some 15 to 25 MB a tune.
    // Tunes come here too: emscripten's Mix_LoadMUS_RW is this loader.
    decodeSoundsOnce: function() {
      var load = _Mix_LoadWAV_RW;
      _Mix_LoadWAV_RW = function(rwopsID, freesrc) {
        var rwops = SDL.rwops[rwopsID];
        var path = rwops && rwops.filename !== undefined ? PATH_FS.resolve(rwops.filename) : null;
        var first = path && WuxalPlatform.sounds[path];
        var id;
        if (first) {
          SDL.audios.push({source: first.source, audio: undefined, webAudio: first.webAudio});
          id = SDL.audios.length - 1;
        } else {
          id = load(rwopsID, freesrc);
          var loaded = SDL.audios[id];
          if (path && loaded && loaded.webAudio) WuxalPlatform.sounds[path] = loaded;
        }
        // SDL_mixer frees the stream when asked to; emscripten's never does.
        if (freesrc) _SDL_FreeRW(rwopsID);
        return id;
      };
    },

    // The pictures the browser decoded while the data loaded, by their paths. emscripten 3.1.6 keeps them in
    // Module['preloadedImages']; later ones (3.1.69) keep them in a variable of wuxal.js and no longer on Module.
    decodedPictures: function() {
      return typeof preloadedImages != 'undefined' ? preloadedImages : Module['preloadedImages'];
    },

    // IMG_Load takes the pictures the browser decoded while the data loaded, but emscripten decodes only
    // JPEG, PNG and BMP so; the GIF among the dice is decoded the same way here.
    decodeGifs: function() {
      // emscripten 3.1.6 looks at Module['preloadPlugins'] for every file it loads; later ones (3.1.69) take
      // that list once, as wuxal.js starts and before this runs, into a variable of their own, which is the
      // list they then look at.
      var plugins = typeof preloadPlugins != 'undefined' ? preloadPlugins :
        (Module['preloadPlugins'] = Module['preloadPlugins'] || []);
      plugins.push({
        'canHandle': function(name) { return /\.gif$/i.test(name); },
        'handle': function(bytes, name, onload, onerror) {
          var url = URL.createObjectURL(new Blob([bytes], {type: 'image/gif'}));
          var img = new Image();
          img.onload = function() {
            var canvas = document.createElement('canvas');
            canvas.width = img.width;
            canvas.height = img.height;
            canvas.getContext('2d').drawImage(img, 0, 0);
            WuxalPlatform.decodedPictures()[name] = canvas;
            URL.revokeObjectURL(url);
            if (onload) onload(bytes);
          };
          img.onerror = function() {
            URL.revokeObjectURL(url);
            if (onerror) onerror();
          };
          img.src = url;
        },
      });
    },

    // A finger plays as the mouse does: it comes to rest over the place it touches (a motion without a
    // button, which is what lets the play field pick up a die), presses, drags with the button held and
    // lets go. emscripten's SDL would press without the motion. One finger at a time; others are ignored.
    touchAsMouse: function() {
      var canvas = Module['canvas'];
      if (!canvas) return;
      var finger = null;
      var send = function(type, touch) {
        var mouse = {type: type, pageX: touch.pageX, pageY: touch.pageY, button: 0};
        SDL.events.push(mouse);
      };
      var listen = function(type, handle) {
        canvas.addEventListener(type, function(event) {
          // SDL's own touch handling does not see it, and the page neither scrolls nor zooms.
          event.preventDefault();
          event.stopImmediatePropagation();
          // Before the window opens the game takes no input, as SDL takes no mouse events then.
          if (!SDL.screen) return;
          handle(event);
          WuxalPlatform.wakeGame();
        }, {capture: true, passive: false});
      };
      var ours = function(event) {
        for (var i = 0; i < event.changedTouches.length; i++)
          if (event.changedTouches[i].identifier === finger) return event.changedTouches[i];
        return null;
      };
      listen('touchstart', function(event) {
        if (finger !== null) return;
        var touch = event.changedTouches[0];
        finger = touch.identifier;
        // The first motion jumps there, too far at once for the play field to follow (as a flung mouse
        // would be); the second, of no distance, is the pointer at rest over the place.
        send('mousemove', touch);
        send('mousemove', touch);
        send('mousedown', touch);
      });
      listen('touchmove', function(event) {
        var touch = ours(event);
        if (touch) send('mousemove', touch);
      });
      var lift = function(event) {
        var touch = ours(event);
        if (!touch) return;
        finger = null;
        send('mouseup', touch);
      };
      listen('touchend', lift);
      listen('touchcancel', lift);
    },

    wakeGame: function() {
      var wake = WuxalPlatform.wake;
      if (!wake) return;
      WuxalPlatform.wake = null;
      // As a timer's callback would: the end of the program (exit) stops here quietly.
      callUserCallback(wake);
    },

    // Browsers let a page play sound only from the player's first click, tap or key on, and opening the
    // sound device (an AudioContext) took over a second in a browser without one. Until that first gesture
    // the mixer decodes the sounds in an offline context, which plays nothing; the gesture opens the real one
    // and starts the tune that was meant to play. Effects come only after input anyway.
    allowSound: function() {
      var Context = typeof AudioContext != 'undefined' ? AudioContext : null;
      if (!Context || typeof OfflineAudioContext == 'undefined') return;  // then SDL's own way
      SDL.openAudioContext = function() {
        if (SDL.audioContext) return;
        var decoder = new OfflineAudioContext(2, 1, 44100);
        // Never rendered: emscripten resumes its context at a gesture, which an offline one would refuse.
        decoder.resume = function() { return Promise.resolve(); };
        SDL.audioContext = decoder;
      };
      var gestures = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
      var gesture = function() {
        var context = SDL.audioContext;
        if (!context) return;
        if (context instanceof OfflineAudioContext) {
          SDL.audioContext = context = new Context();
          var tune = SDL.music.audio;
          if (tune && tune.resource && tune.resource.webAudio) {
            SDL.pauseWebAudio(tune);
            tune.currentPosition = 0;
            SDL.playWebAudio(tune);
          }
        }
        // A touch starts no sound before it ends; then the context may still wait for the next gesture.
        if (context.state === 'suspended') context.resume().catch(function() {});
        if (context.state === 'running') {
          gestures.forEach(function(type) { window.removeEventListener(type, gesture, true); });
        }
        // With the music off nothing may sound now.
        WuxalPlatform.quietSoon();
      };
      // In the capture phase, before the game hears of the gesture: a press that halts the tune finds it
      // playing, as on the desktop.
      gestures.forEach(function(type) { window.addEventListener(type, gesture, true); });
    },

    // A running AudioContext keeps the browser's audio output thread waking about a hundred times a second,
    // whether anything sounds or not. So the context is suspended once nothing has sounded for a second, and
    // resumed as the mixer starts a sound: a sound started meanwhile begins when the context runs again, from
    // its start, so none is lost. The second spares a player who clicks on the stop and start of the output.
    quietAfterMs: 1000,

    quietWhenSilent: function() {
      var play = SDL.playWebAudio;
      // Every effect and tune the mixer starts comes through here (as does the first gesture's tune).
      SDL.playWebAudio = function(audio) {
        WuxalPlatform.soundStarts();
        play(audio);
        // Fired when the sound ends and when the mixer stops it (a halt, a pause, the next tune).
        var node = audio && audio.webAudioNode;
        if (node) node.addEventListener('ended', WuxalPlatform.quietSoon);
      };
    },

    soundStarts: function() {
      clearTimeout(WuxalPlatform.quietTimer);
      WuxalPlatform.quietTimer = null;
      var context = SDL.audioContext;
      if (!context || context instanceof OfflineAudioContext) return;
      if (WuxalPlatform.quiet || context.state === 'suspended') {
        WuxalPlatform.quiet = false;
        context.resume().catch(function() {});
      }
    },

    quietSoon: function() {
      clearTimeout(WuxalPlatform.quietTimer);
      WuxalPlatform.quietTimer = setTimeout(WuxalPlatform.quietIfSilent, WuxalPlatform.quietAfterMs);
    },

    quietIfSilent: function() {
      WuxalPlatform.quietTimer = null;
      var context = SDL.audioContext;
      if (!context || context instanceof OfflineAudioContext || context.state !== 'running') return;
      // A channel's or the music's sound that is not paused plays or waits for its decoding to end.
      var sounds = function(audio) { return audio && !audio.paused; };
      if (sounds(SDL.music.audio) || SDL.channels.some(function(channel) { return sounds(channel.audio); })) return;
      WuxalPlatform.quiet = true;
      context.suspend().catch(function() {});
    },

    // One game per browser profile at a time: the game keeps its table in memory and writes it whole, so a
    // second tab's save would drop the entries the first one made since the second began. A tab waits for the
    // lock before it reads the record and keeps it until the game ends or the tab closes. Where the browser
    // has no Web Locks (a page not served from localhost or HTTPS) the game starts at once.
    openStorage: function() {
      FS.mkdir(WuxalPlatform.saveFolder);
      FS.mount(IDBFS, {}, WuxalPlatform.saveFolder);
      // The game reads and writes wuxal.conf in its working folder, beside images/ and sounds/; it saves
      // through the link into the stored folder.
      FS.symlink(WuxalPlatform.saveFile, '/wuxal.conf');
      WuxalPlatform.serialiseSyncs();
      addRunDependency('wuxal-save');
      var load = function() {
        FS.syncfs(true, function(error) {
          if (error) console.warn('Wuxal: no stored settings (' + error + '); the game starts with its defaults');
          else WuxalPlatform.storedRecord = WuxalPlatform.readRecord();
          // The load itself writes the stored files into the folder; only the game's writes are saves.
          WuxalPlatform.watchSaves();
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
          if (held && WuxalPlatform.releaseLock === null) Module['onWaitingForOtherTab']();
        }, function() {});
      }
      navigator.locks.request('wuxal-game', function() {
        return new Promise(function(release) {
          WuxalPlatform.releaseLock = release;
          load();
        });
      });
      addOnExit(function() {
        if (WuxalPlatform.releaseLock) WuxalPlatform.releaseLock();
      });
    },

    // The load and the flushes reach IndexedDB one after the other, so that an older picture of the folder
    // never lands after a newer one.
    serialiseSyncs: function() {
      var sync = IDBFS.syncfs;
      var queue = Promise.resolve();
      IDBFS.syncfs = function(mount, populate, done) {
        queue = queue.then(function() {
          return new Promise(function(next) {
            sync(mount, populate, function(error) {
              next();
              done(error);
            });
          });
        });
      };
    },

    // A save writes a file beside wuxal.conf and renames it over the old one; where it cannot, it writes
    // wuxal.conf in place. Either way the folder is flushed when the file is complete.
    watchSaves: function() {
      var rename = FS.rename;
      FS.rename = function(from, to) {
        rename(from, to);
        if (to === WuxalPlatform.saveFile) WuxalPlatform.flush();
      };
      var close = FS.close;
      FS.close = function(stream) {
        // The low two bits of the flags: 0 is read-only.
        var written = stream.path === WuxalPlatform.saveFile && (stream.flags & 3) !== 0;
        close(stream);
        if (written) WuxalPlatform.flush();
      };
    },

    flush: function() {
      if (WuxalPlatform.flushing) {
        WuxalPlatform.flushAgain = true;
        return;
      }
      // Every menu command saves the record, mostly with the very bytes stored already; storing the folder
      // again (a walk through it and an IndexedDB transaction) was a tenth of a change to the high-score
      // table's main thread.
      var record = WuxalPlatform.readRecord();
      var stored = WuxalPlatform.storedRecord;
      if (record && stored && record.length === stored.length && record.every(function(b, i) { return b === stored[i]; }))
        return;
      WuxalPlatform.flushing = true;
      FS.syncfs(false, function(error) {
        WuxalPlatform.flushing = false;
        // What IndexedDB holds now is known only where no save came while the folder was stored.
        WuxalPlatform.storedRecord = error || WuxalPlatform.flushAgain ? null : record;
        if (error) console.warn('Wuxal: the settings could not be stored (' + error + ')');
        else window.wuxalSaves = (window.wuxalSaves || 0) + 1;  // the page's count, which tests wait on
        if (WuxalPlatform.flushAgain) {
          WuxalPlatform.flushAgain = false;
          WuxalPlatform.flush();
        }
      });
    },

    // wuxal.conf's bytes in the folder, or null where there is none.
    readRecord: function() {
      try {
        return FS.readFile(WuxalPlatform.saveFile);
      } catch (e) {
        return null;
      }
    },
  },

  // emscripten's IMG_Load copies every picture's pixels from its canvas into memory for code that reads them
  // without locking the surface; the game locks first, which copies them again. A picture the browser decoded
  // while the data loaded is drawn onto its surface's canvas alone here; any other name takes emscripten's way
  // (and its messages).
  IMG_Load__deps: ['IMG_Load_RW', 'SDL_RWFromFile', '$PATH_FS', '$WuxalPlatform'],
  IMG_Load: function(filename) {
    var path = PATH_FS.resolve(UTF8ToString(filename));
    var picture = WuxalPlatform.decodedPictures()[path];
    if (!picture) return _IMG_Load_RW(_SDL_RWFromFile(filename), 1);
    var surface = SDL.makeSurface(picture.width, picture.height, 0, false, 'load:' + UTF8ToString(filename));
    var info = SDL.surfaces[surface];
    // A canvas from emscripten's pool may hold an earlier picture.
    info.ctx.globalCompositeOperation = 'copy';
    info.ctx.drawImage(picture, 0, 0);
    info.ctx.globalCompositeOperation = 'source-over';
    info.file = path;
    return surface;
  },

  // emscripten's fsync stores the whole folder in IndexedDB and waits for it, which made a save on a first
  // visit take over a second; here the file is complete in memory, and the folder is stored after the rename
  // that completes the save (watchSaves).
  fd_sync: function(fd) {
    return 0;
  },

  wuxal_wait_for_input__deps: ['$WuxalPlatform', '$Asyncify'],
  wuxal_wait_for_input: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      // Pauses still owed, less than a frame, are dropped: the picture is complete, and the game now only
      // waits for the player.
      WuxalPlatform.owedMs = 0;
      WuxalPlatform.drawPending();
      WuxalPlatform.wake = wakeUp;
    });
  },

  wuxal_picture_shown__deps: ['$WuxalPlatform'],
  // The page hears of the first picture when it is on the canvas (drawPending).
  wuxal_picture_shown: function() {
    WuxalPlatform.updated = true;
  },
});
