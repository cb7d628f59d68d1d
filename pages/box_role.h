#pragma once

// What a box holds, which sets the colours the sentence pages draw it in, so
// that the layout test knows them from the page's description.
enum class BoxRole {
    Own,     // colours of its own page, listed by hand where they are checked
    Given,   // a figure the user has: blue on white
    Wanted,  // a figure the user wants: dark green on white
};
