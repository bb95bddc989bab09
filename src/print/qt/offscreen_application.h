#pragma once
// Printing measures and draws text with Qt's font engine, which needs a GUI
// application object. A program without windows (bravik-cli) makes one on
// the offscreen platform the first time it prints.

namespace bravik {

// Creates the application object once, unless one exists; chooses the
// offscreen platform unless QT_QPA_PLATFORM names another.
void EnsureGuiApplication();

}  // namespace bravik
