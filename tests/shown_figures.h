#pragma once

// The figures of an answer read back from its text, as a user reads them, so
// that the core tests can hold them against a computation of their own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace shown {

struct Figure {
    double value = 0;
    std::string unit;  // "мл", "л", "г", "Вт", "мин", "ч", "%", "°", or none
};

// `text` with each decimal comma (a comma between two digits) written as
// `separator`: the cases are written with a comma and run under both.
inline std::string WithSeparator(const std::string& text, const std::string& separator) {
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::string written;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' && i > 0 && digit(i - 1) && digit(i + 1)) {
            written += separator;
        } else {
            written += text[i];
        }
    }
    return written;
}

// Every number of the text with the unit after it, in order.
inline std::vector<Figure> FiguresIn(const std::string& text, const std::string& separator) {
    const std::string point = separator == "." ? "\\." : separator;
    const std::regex figure("([0-9]+(?:" + point + "[0-9]+)?(?:E[+-][0-9]+)?)" +
                            "(?: ?(мл|л|г|Вт|мин|ч|%|°))?");
    std::vector<Figure> figures;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), figure);
         match != std::sregex_iterator(); ++match) {
        std::string number = (*match)[1].str();
        if (separator != ".") {
            const std::size_t at = number.find(separator);
            if (at != std::string::npos) {
                number.replace(at, separator.size(), ".");
            }
        }
        figures.push_back({std::strtod(number.c_str(), nullptr), (*match)[2].str()});
    }
    return figures;
}

// A shown volume against the litres it should be: below a litre in whole
// millilitres (to 1 ml), from a litre on in litres (to 0,01 l).
inline void ExpectVolume(const Figure& shown, double litres, const std::string& what) {
    if (litres < 0.9995) {
        EXPECT_EQ(shown.unit, "мл") << what;
        EXPECT_NEAR(shown.value, litres * 1000, 1) << what;
    } else {
        EXPECT_EQ(shown.unit, "л") << what;
        EXPECT_NEAR(shown.value, litres, 0.01) << what;
    }
}

// A shown time in minutes, whether "55 мин" or "1 ч 7 мин".
inline double Minutes(const std::vector<Figure>& figures) {
    double minutes = 0;
    for (const Figure& figure : figures) {
        minutes += figure.unit == "ч" ? figure.value * 60 : figure.value;
    }
    return minutes;
}

}  // namespace shown
