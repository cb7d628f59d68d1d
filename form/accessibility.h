#pragma once

// How our controls reach a screen reader (AT-SPI on Linux): the tab control as
// a page tab list of page tabs, the shown page a panel named by its caption
// under its tab (a hidden page is in no tree); a picture used as a button as a
// push button with a press action; a label as static text whose text is its
// caption, and nothing while hidden.
namespace form {

// Registers the interfaces with Qt's accessibility; safe to call more than once.
void InstallAccessibility();

}  // namespace form
