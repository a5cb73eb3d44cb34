// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's size in the browser. The page chooses how large the window is on the
// screen (packaging/web/globina-page.js: globinaPage.scale()) and makes the canvas that
// large; Qt then draws the window at that scale with its own high-DPI scaling, as a
// screen factor, so that its text and lines have the device's own pixels. The window
// keeps its size in its own pixels, and so does every figure of its design.

namespace globina {

// Takes the page's scale before the window shows, and every later one that the page
// gives through the module's globinaSetScale(scale).
void FollowPageScale();

}  // namespace globina
