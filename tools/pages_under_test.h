#pragma once

#include <vector>

#include "pages/box_role.h"

// What the tests and the tools know of each page of the window, in the order of
// its headers: what its binding describes, and a typical use, the one fact the
// window does not know. A new page adds its typical use here.

// A box the user types into.
struct BoxUnderTest {
    const char* name;
    const char* sentence = nullptr;  // the label whose sentence it stands in, if any
    const char* sample = "";         // the number it hides there, or "" for a run of blanks
    int occurrence = 0;              // which such number or which run of blanks
    bool recalculates = true;        // its change runs the page's routine
    BoxRole role = BoxRole::Own;     // its colours, when a sentence page's
};

// One step of a typical use.
struct UseStep {
    enum Kind {
        Type,     // `text` typed over `control`
        Press,    // a click on the picture `control`
        PointAt,  // the pointer at `value` twips across the page, over the scale
        Scroll,   // the scroll bar `control` set to `value`
    };
    Kind kind;
    const char* control = nullptr;
    const char* text = "";
    int value = 0;
};

struct PageUnderTest {
    const char* key;                         // row tags and file names
    const char* caption;                     // its header's caption, UTF-8
    std::vector<BoxUnderTest> boxes;         // in the order they are laid out
    std::vector<const char*> keyboardOrder;  // the controls the Tab key visits, in order
    const char* calculate;                   // the calculate picture, or nullptr
    std::vector<const char*> answers;        // where the page answers
    std::vector<UseStep> typicalUse;         // what the screenshots show
    bool followsPointer = false;             // its routine runs on every pointer move
};

// The window's pages as their bindings describe them (made once, in a window of
// their own; a QApplication must exist).
[[nodiscard]] const std::vector<PageUnderTest>& PagesUnderTest();
// A page's place among the headers, by its key; fails the program for a key
// that names no page.
[[nodiscard]] int PageIndex(const char* key);
