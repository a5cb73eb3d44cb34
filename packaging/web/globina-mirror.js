// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as elements that a screen reader walks, not shown: the program
// (ui/web/AccessibleMirror.cpp) hands over its accessibility tree whenever Qt tells of a
// change, and the page keeps one element for each control, with its ARIA role, name,
// state and value. A click, a focus or a choice on an element goes back to its control,
// and the keys pressed on an element go on to the canvas, where Qt listens for them.
// Written without newer syntax, as globina-page.js.
(function () {
    "use strict";

    var root = document.getElementById("globina-mirror");
    var elements = {}; // each control's element by its key
    var generation = 0; // the update an element was last in
    var moving = false; // the program moves the page's focus, after its own

    var ACTIVE = { button: true, tab: true, radio: true, checkbox: true };
    // Elements whose name is their text: their content is that text alone.
    var NAMED_BY_TEXT = { button: true, tab: true, radio: true, checkbox: true, text: true };

    function callProgram(name, args) {
        var page = window.globinaPage;
        var module = page && page.module ? page.module() : undefined;
        if (module && typeof module[name] === "function") module[name].apply(module, args);
    }

    function setAttribute(element, name, value) {
        if (value === null || value === undefined) {
            if (element.hasAttribute(name)) element.removeAttribute(name);
        } else if (element.getAttribute(name) !== String(value)) {
            element.setAttribute(name, String(value));
        }
    }

    function tagOf(node) {
        if (node.role === "button") return "button";
        if (node.role === "combobox") return "select";
        return "div";
    }

    function elementOf(node) {
        var element = elements[node.key];
        var tag = tagOf(node);
        if (!element || element.localName !== tag) {
            element = document.createElement(tag);
            if (tag === "button") element.type = "button";
            element.globinaKey = node.key;
            elements[node.key] = element;
        }
        element.globinaGeneration = generation;
        return element;
    }

    function render(node) {
        var element = elementOf(node);
        var role = node.role;
        element.hidden = !!node.hidden;
        setAttribute(element, "role", element.localName === "div" && role && role !== "text" ? role : null);
        setAttribute(element, "tabindex", ACTIVE[role] || role === "combobox" ? -1 : null);
        setAttribute(element, "aria-disabled", node.disabled ? "true" : null);
        setAttribute(element, "aria-selected", role === "tab" ? !!node.selected : null);
        setAttribute(element, "aria-checked", role === "radio" || role === "checkbox" ? !!node.checked : null);
        if (role === "progressbar") {
            setAttribute(element, "aria-valuemin", node.minimum);
            setAttribute(element, "aria-valuemax", node.maximum);
            setAttribute(element, "aria-valuenow", node.value);
        }
        if (NAMED_BY_TEXT[role]) {
            if (element.textContent !== node.name) element.textContent = node.name;
            return element;
        }
        setAttribute(element, "aria-label", node.name || null);
        if (node.options) {
            renderOptions(element, node.options, node.chosen);
        } else {
            renderChildren(element, node.children || []);
        }
        return element;
    }

    function renderChildren(parent, children) {
        for (var i = 0; i < children.length; ++i) {
            var child = render(children[i]);
            if (parent.children[i] !== child) parent.insertBefore(child, parent.children[i] || null);
        }
        while (parent.children.length > children.length) parent.removeChild(parent.lastElementChild);
    }

    function renderOptions(list, options, chosen) {
        var same = list.options.length === options.length;
        for (var i = 0; same && i < options.length; ++i) same = list.options[i].text === options[i];
        if (!same) {
            list.textContent = "";
            for (var j = 0; j < options.length; ++j) list.add(new Option(options[j]));
        }
        if (list.selectedIndex !== chosen) list.selectedIndex = chosen;
    }

    function update(tree) {
        generation += 1;
        renderChildren(root, [tree]);
        for (var key in elements) {
            if (elements[key].globinaGeneration !== generation) delete elements[key];
        }
    }

    // The program's focus moved to the element KEY: the page's follows always, or only
    // when it is in the mirror already (a click on the canvas keeps it there).
    function focus(key, always) {
        var element = elements[key];
        var active = document.activeElement;
        if (!element || active === element || (!always && !root.contains(active))) return;
        moving = true;
        try {
            element.focus({ preventScroll: true });
        } finally {
            moving = false;
        }
    }

    function mirrored(target) {
        for (var node = target; node && node !== root; node = node.parentNode) {
            if (node.globinaKey) return node;
        }
        return null;
    }

    root.addEventListener("click", function (event) {
        var element = mirrored(event.target);
        if (!element || !ACTIVE[element.getAttribute("role") || element.localName]) return;
        event.preventDefault();
        callProgram("globinaMirrorAct", [element.globinaKey]);
    });
    root.addEventListener("focusin", function (event) {
        var element = mirrored(event.target);
        if (element && !moving) callProgram("globinaMirrorFocus", [element.globinaKey]);
    });
    root.addEventListener("change", function (event) {
        var element = mirrored(event.target);
        if (element && element.localName === "select") {
            callProgram("globinaMirrorChoose", [element.globinaKey, element.selectedIndex]);
        }
    });
    // The program has the keys, as on the canvas: Space and Enter work the control once,
    // through Qt, never again as the element's own click.
    function passKey(event) {
        if (window.globinaPage && window.globinaPage.passKey) window.globinaPage.passKey(event);
        if (event.key === " " || event.key === "Enter") event.preventDefault();
    }
    root.addEventListener("keydown", passKey);
    root.addEventListener("keyup", passKey);
    // A press on the canvas takes the page's focus there, as on any focusable element:
    // Qt takes the press's own default, and the focus would stay on an element whose
    // control has lost it.
    var canvas = document.getElementById("globina-canvas");
    canvas.addEventListener("pointerdown", function () {
        if (root.contains(document.activeElement)) canvas.focus({ preventScroll: true });
    });

    window.globinaMirror = { update: update, focus: focus };
})();
