#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "form/tab_control.h"
#include "pages/page_binding.h"

// Makes a page's binding on page `index` of the tab control.
using PageFactory = std::unique_ptr<PageBinding> (*)(form::TabControl* tabs, int index,
                                                     const PageContext& context);

// One page of the window: how its binding is made, and its name (the
// binding's `kName`), which --help reads without making the page.
struct PageRow {
    PageFactory make;
    PageName name;
    bool shownAtStart = false;  // the page the tab control opens on
};

// The window's pages in the order of their headers. The tab control, the pages
// and their start-up steps are all made from it.
[[nodiscard]] std::span<const PageRow> PageRoster();

// The factory of a binding made from its page widget, or, for a page that
// follows the whole tab control, from the tab control and its index.
template <class Page>
std::unique_ptr<PageBinding> MakePage(form::TabControl* tabs, int index,
                                      const PageContext& context) {
    if constexpr (std::is_constructible_v<Page, form::TabControl*, int, const PageContext&>) {
        return std::make_unique<Page>(tabs, index, context);
    } else {
        return std::make_unique<Page>(tabs->page(index), context);
    }
}

// The roster's row of a page: its factory and its name.
template <class Page>
constexpr PageRow Row(bool shownAtStart = false) {
    return {MakePage<Page>, Page::kName, shownAtStart};
}
