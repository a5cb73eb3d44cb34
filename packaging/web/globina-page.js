// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of Globina in the browser: it checks that the browser can run the
// program, shows how far the download is, starts the program with Qt's loader
// (qtloader.js), says why when it cannot, and offers the program window.globinaPage:
// say(text), which a screen reader reads, and wantText(on), which lets on-screen
// keyboards and dictation type into the state list. Written without newer syntax, so
// that an old browser still runs it to say what it lacks.
(function () {
    "use strict";

    var TEXTS = {
        webassembly:
            "Tento prehliadač nepodporuje technológiu WebAssembly, ktorú Globina potrebuje. " +
            "Otvorte Globinu v novšom prehliadači (Chrome, Edge, Firefox, Safari).",
        webgl:
            "Tento prehliadač nemôže použiť technológiu WebGL, ktorou Globina kreslí svoje okno. " +
            "Zapnite v nastaveniach prehliadača hardvérovú akceleráciu alebo otvorte Globinu " +
            "v inom prehliadači.",
        load: "Globinu sa nepodarilo načítať. Skontrolujte pripojenie na internet a obnovte stránku.",
        exit: "Globina sa neočakávane ukončila. Obnovte stránku, aby sa spustila znova.",
        detail: "Podrobnosti: ",
        starting: "Globina sa spúšťa…",
        of: " z ",
        megabytes: " MB"
    };

    var screen = document.getElementById("globina-screen");
    var canvas = document.getElementById("globina-canvas");
    var textInput = document.getElementById("globina-text");
    var progress = document.getElementById("globina-progress");
    var progressLabel = document.getElementById("globina-progress-label");
    var amount = document.getElementById("globina-amount");
    var loader = document.getElementById("globina-loader");
    var live = document.getElementById("globina-live");
    var qtLoader;

    // Said text -----------------------------------------------------------------------
    // The live region has two lines and shows one: each text goes into the other, so a
    // screen reader hears every text, also one said twice. Texts said before the next
    // frame go together into the same line, so that none replaces another unread.
    var lines = [live.children[0], live.children[1]];
    var shownLine = 0;
    var turn = 0;
    var turnOpen = false;

    function closeTurn(which) {
        if (which === turn) turnOpen = false;
    }

    function say(text) {
        if (!turnOpen) {
            turnOpen = true;
            turn += 1;
            lines[shownLine].textContent = "";
            shownLine = 1 - shownLine;
            lines[shownLine].textContent = "";
            var which = turn;
            // No frames come while the page is hidden: the timer closes the turn then.
            if (window.requestAnimationFrame) {
                window.requestAnimationFrame(function () {
                    closeTurn(which);
                });
            }
            window.setTimeout(function () {
                closeTurn(which);
            }, 250);
        }
        var line = document.createElement("p");
        line.textContent = String(text);
        lines[shownLine].appendChild(line);
    }

    // Text from on-screen keyboards ---------------------------------------------------
    // While the state list has the focus, a hidden text field beside the canvas holds
    // the browser's focus: on-screen keyboards open for it, and the keys of a real
    // keyboard go on to the canvas, where Qt listens for them. (Inside the canvas the
    // field would be fallback content, which Chromium gives no text at all.) Text that
    // comes with such a key Qt has had; only text that arrives without one (on-screen
    // keyboards that send no key, input methods, dictation) goes to the program.
    var wanted = false;
    var keyPending = false; // a real key is down whose text Qt has had
    var sent = ""; // the part of a composition already handed on

    function isRealKey(event) {
        return !(
            event.isComposing ||
            event.keyCode === 229 ||
            event.key === "Unidentified" ||
            event.key === "Process" ||
            event.key === undefined
        );
    }

    function programModule() {
        return qtLoader && qtLoader.module ? qtLoader.module() : undefined;
    }

    function insertText(text) {
        var module = programModule();
        if (text && module && typeof module.globinaInsertText === "function") {
            module.globinaInsertText(text);
        }
    }

    function clearText() {
        textInput.value = "";
        sent = "";
    }

    // Qt reads a key's name, its code and the modifiers; what it does with the copy the
    // browser does not do with the key.
    function passKeyToQt(event) {
        var copy = new KeyboardEvent(event.type, {
            key: event.key,
            code: event.code,
            location: event.location,
            repeat: event.repeat,
            ctrlKey: event.ctrlKey,
            shiftKey: event.shiftKey,
            altKey: event.altKey,
            metaKey: event.metaKey,
            bubbles: true,
            cancelable: true
        });
        canvas.dispatchEvent(copy);
        if (copy.defaultPrevented) event.preventDefault();
    }

    textInput.addEventListener("keydown", function (event) {
        keyPending = isRealKey(event);
        if (keyPending) passKeyToQt(event);
    });
    textInput.addEventListener("keyup", function (event) {
        if (isRealKey(event)) passKeyToQt(event);
        keyPending = false;
    });
    textInput.addEventListener("input", function (event) {
        var value = textInput.value;
        if (!keyPending) {
            insertText(value.indexOf(sent) === 0 ? value.slice(sent.length) : value);
        }
        // Emptying the field while an input method composes would end its composition:
        // what it has composed so far is remembered instead, and emptied at its end.
        if (event.isComposing) {
            sent = value;
        } else {
            clearText();
        }
    });
    textInput.addEventListener("compositionend", function () {
        // Some browsers send the composition's last input event after this one.
        window.setTimeout(clearText, 0);
    });
    // A click on the canvas takes the focus from the field; while the list has the
    // focus, the field takes it back.
    canvas.addEventListener("focus", function () {
        if (wanted) textInput.focus({ preventScroll: true });
    });

    function wantText(on) {
        wanted = !!on;
        if (wanted) {
            clearText();
            keyPending = false;
            textInput.focus({ preventScroll: true });
        } else if (document.activeElement === textInput) {
            canvas.focus({ preventScroll: true });
        }
    }

    // module and passKey for the mirrored controls (globina-mirror.js).
    window.globinaPage = { say: say, wantText: wantText, module: programModule, passKey: passKeyToQt };

    // What the page shows -------------------------------------------------------------
    function showMessage(text, detail) {
        screen.hidden = true;
        document.getElementById("globina-message-text").textContent = text;
        var detailLine = document.getElementById("globina-message-detail");
        detailLine.textContent = detail ? TEXTS.detail + detail : "";
        detailLine.hidden = !detail;
        document.getElementById("globina-message").hidden = false;
    }

    // Qt's loader reports its errors in English, as text or as the error itself.
    function showError(error) {
        var text = String(error);
        if (text.indexOf("WebAssembly is not supported") >= 0) {
            showMessage(TEXTS.webassembly);
        } else if (text.indexOf("WebGL is not supported") >= 0) {
            showMessage(TEXTS.webgl);
        } else {
            showMessage(TEXTS.load, text);
        }
    }

    function showExit() {
        var detail = qtLoader.exitText !== undefined ? String(qtLoader.exitText) : "";
        if (qtLoader.exitCode !== undefined) detail = (detail ? detail + ", " : "") + qtLoader.exitCode;
        showMessage(TEXTS.exit, detail);
    }

    function showCanvas() {
        loader.hidden = true;
        screen.classList.remove("loading");
        // Qt focuses its canvas as it starts; the canvas may have been hidden then.
        if (document.activeElement !== textInput) canvas.focus({ preventScroll: true });
        keepOffline();
    }

    // How far the download is ----------------------------------------------------------
    // Qt's loader fetches globina.js and globina.wasm itself; while it does, its fetches
    // of these two go through a stream that counts their bytes. The bytes to come are
    // known when the page is built: a server's compression changes what the response
    // says, not what the stream gives.
    var total = Number(progress.getAttribute("data-bytes")) || 0;
    var loaded = 0;
    var browserFetch = window.fetch;
    var numbers = window.Intl ? new Intl.NumberFormat("sk", { minimumFractionDigits: 1, maximumFractionDigits: 1 }) : null;

    function megabytes(bytes) {
        var value = bytes / 1e6;
        return (numbers ? numbers.format(value) : value.toFixed(1)) + TEXTS.megabytes;
    }

    function showLoaded() {
        if (!total) return;
        var done = Math.min(loaded, total);
        progress.max = total;
        progress.value = done;
        amount.textContent = megabytes(done) + TEXTS.of + megabytes(total);
        if (done >= total) showStarting();
    }

    function showStarting() {
        progressLabel.textContent = TEXTS.starting;
        progress.removeAttribute("value");
        amount.textContent = "";
    }

    function counted(response) {
        if (!response.ok || !response.body || typeof ReadableStream !== "function") return response;
        var reader = response.body.getReader();
        var stream = new ReadableStream({
            pull: function (controller) {
                return reader.read().then(function (chunk) {
                    if (chunk.done) {
                        controller.close();
                        return;
                    }
                    loaded += chunk.value.byteLength;
                    showLoaded();
                    controller.enqueue(chunk.value);
                });
            },
            cancel: function (reason) {
                return reader.cancel(reason);
            }
        });
        // The headers go with it: WebAssembly's streaming compiler wants the wasm type.
        return new Response(stream, {
            status: response.status,
            statusText: response.statusText,
            headers: response.headers
        });
    }

    function countDownloads() {
        if (!total || typeof browserFetch !== "function") return;
        window.fetch = function (resource) {
            var answer = browserFetch.apply(window, arguments);
            var url = typeof resource === "string" ? resource : resource && resource.url;
            return /(^|\/)globina\.(js|wasm)$/.test(url || "") ? answer.then(counted) : answer;
        };
    }

    function stopCounting() {
        window.fetch = browserFetch;
    }

    // Offline ---------------------------------------------------------------------------
    // Registered once the program runs, so that the worker's copies of the files do not
    // compete with the program's own download; the worker then serves the page without
    // a network.
    function keepOffline() {
        if (!("serviceWorker" in navigator)) return;
        navigator.serviceWorker.register("service-worker.js").catch(function (error) {
            // Only HTTPS and localhost have service workers: elsewhere the page is online only.
            if (window.console) window.console.info("Globina stays online only: " + error);
        });
    }

    // Start ---------------------------------------------------------------------------
    if (typeof WebAssembly !== "object") {
        showMessage(TEXTS.webassembly);
        return;
    }
    if (typeof window.QtLoader !== "function") {
        showMessage(TEXTS.load, "qtloader.js");
        return;
    }
    qtLoader = window.QtLoader({
        canvasElements: [canvas],
        restartMode: "DoNotRestart",
        showLoader: function (state) {
            if (state === "Compiling") showStarting();
        },
        showError: function (error) {
            stopCounting();
            showError(error);
        },
        showExit: function () {
            stopCounting();
            showExit();
        },
        showCanvas: function () {
            stopCounting();
            showCanvas();
        }
    });
    if (!qtLoader.webGLSupported) {
        showMessage(TEXTS.webgl);
        return;
    }
    countDownloads();
    showLoaded();
    qtLoader.loadEmscriptenModule("globina");
})();
