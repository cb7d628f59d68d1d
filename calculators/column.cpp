#include "calculators/column.h"

#include "alcoholometry/alcoholometry.h"
#include "alcoholometry/equilibrium.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// The column stands under the normal pressure: the page has no pressure box.
constexpr double kColumnMmHg = 760;

// The molar masses and heats of vaporization are the equilibrium model's.
using alcoholometry::kEthanolGramsPerMole;
using alcoholometry::kWaterGramsPerMole;

// Cooling water: 4.19 kJ/(kg·°C), 1 kg per litre.
constexpr double kWaterHeatCapacity = 4.19;
constexpr double kWaterKgPerLitre = 1;

// The heads are taken ten times slower than the hearts, as distillers do so
// that the column keeps its separation.
constexpr double kHeadsSlowdown = 10;

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
constexpr double kMinutesPerHour = 60;
constexpr double kWattsPerKw = 1000;
constexpr double kMlPerLitre = 1000;
constexpr double kKgPerM3PerKgPerLitre = 1000;

// The boxes as the sentences name them, and their ranges: a home column's
// heater up to a small distillery's, a reflux ratio up to a hundred (at total
// reflux nothing is taken), a charge up to a cubic metre, cooling water warmed
// by at least a degree and not to boiling.
constexpr BoxRange kWatts{"мощность на колонну", 100, 100000, Unit::Watts};
constexpr BoxRange kLoss{"теплопотери", 0, 90, Unit::Percent};
constexpr BoxRange kReflux{"флегмовое число", 0, 100, Unit::None};
constexpr BoxRange kRawLitres{"объём сырца", 0, 1000, Unit::Litres, true};
constexpr BoxRange kRawPercent{"крепость сырца", 0, 100, Unit::PercentByVolume, true};
constexpr BoxRange kHeads{"головы", 0, 50, Unit::Percent};
constexpr BoxRange kWaterRise{"нагрев воды", 1, 80, Unit::Celsius};

// Litres or millilitres an hour: «2257 мл/ч», below ten with a tenth.
std::string MlPerHour(double ml, std::string_view separator) {
    constexpr double kTenths = 10;
    return Quantity(ml, ml < kTenths ? 1 : 0, Unit::Millilitres, separator) + "/ч";
}

// The take-off of the hearts and the heads at `litresPerHour` of vapour.
void TakeOff(const ColumnTexts& texts, double litresPerHour, double topPercent,
             std::string_view separator, ColumnAnswers& answers) {
    const auto read =
        ReadBoxes({Box{texts.refluxRatio, kReflux}, Box{texts.rawLitres, kRawLitres},
                   Box{texts.rawPercent, kRawPercent}, Box{texts.headsPercent, kHeads}},
                  separator);
    if (read.instead) {
        answers.hearts = *read.instead;
        answers.heads = Answer<>::Hidden();
        return;
    }
    const auto [reflux, rawLitres, rawPercent, headsPercent] = read.numbers;
    // Absolute alcohol in litres; heads and hearts both come at the top strength.
    const double alcohol = rawLitres * rawPercent / 100;
    const double headsAlcohol = alcohol * headsPercent / 100;
    const double headsLitres = headsAlcohol / (topPercent / 100);
    const double heartsLitres = (alcohol - headsAlcohol) / (topPercent / 100);
    const double heartsPerHour = litresPerHour / (reflux + 1);
    const double headsPerHour = heartsPerHour / kHeadsSlowdown;
    const double heartsMinutes = heartsLitres / heartsPerHour * kMinutesPerHour;
    const double headsMinutes = headsLitres / headsPerHour * kMinutesPerHour;
    if (!Writable({heartsPerHour * kMlPerLitre, heartsLitres, heartsMinutes, headsLitres,
                   headsMinutes})) {
        answers.hearts = ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
        answers.heads = Answer<>::Hidden();
        return;
    }
    answers.hearts = Answer<>::Shown(
        "Тело: отбор " + MlPerHour(heartsPerHour * kMlPerLitre, separator) + ", " +
        Volume(heartsLitres, separator) + " за " + Duration(heartsMinutes, separator));
    if (headsLitres == 0) {
        answers.heads = Answer<>::Shown("Головы не отбираются");
        return;
    }
    answers.heads = Answer<>::Shown(
        "Головы " + Volume(headsLitres, separator) + ": " + Duration(headsMinutes, separator) +
        " по " + MlPerHour(headsPerHour * kMlPerLitre, separator) + " (в " +
        Whole(kHeadsSlowdown, Unit::None, separator) + " раз медленнее тела)");
}

}  // namespace

ColumnTop TopOfTheColumn() {
    const alcoholometry::BoilingRange range = alcoholometry::BoilingRangeAt(kColumnMmHg);
    const double x = range.azeotropeMoleFraction;
    const double kjPerMol = alcoholometry::MolarHeatOfVaporization(x);
    const double gramsPerMol = x * kEthanolGramsPerMole + (1 - x) * kWaterGramsPerMole;
    const double percent = alcoholometry::PercentByVolumeOfMoles(x).value;
    return {
        .percentByVolume = percent,
        .kilojoulesPerKg = kjPerMol / gramsPerMol * 1000,
        .kgPerLitre = alcoholometry::DensityAt20(percent).value / kKgPerM3PerKgPerLitre,
    };
}

ColumnAnswers ColumnAnswer(const ColumnTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.watts, kWatts}, Box{texts.lossPercent, kLoss}}, separator);
    if (read.instead) {
        return ReasonInFirst<ColumnAnswers>(*read.instead);
    }
    const auto [watts, loss] = read.numbers;
    // Within the boxes' ranges every figure below can be written.
    const double usefulKw = watts * (1 - loss / 100) / kWattsPerKw;
    static const ColumnTop top = TopOfTheColumn();
    const double kgPerHour = usefulKw / top.kilojoulesPerKg * kSecondsPerHour;
    const double litresPerHour = kgPerHour / top.kgPerLitre;

    ColumnAnswers answers;
    answers.vapour =
        Answer<>::Shown("Пар: " + Quantity(litresPerHour, 2, Unit::Litres, separator) +
                        "/ч спирта " + StrengthByVolume(top.percentByVolume, separator) + " (" +
                        Quantity(kgPerHour, 2, Unit::Kilograms, separator) + "/ч)");
    TakeOff(texts, litresPerHour, top.percentByVolume, separator, answers);

    const auto rise = ReadBoxes({Box{texts.waterRiseDegrees, kWaterRise}}, separator);
    if (rise.instead) {
        answers.water = *rise.instead;
    } else {
        const double litresPerMinute = usefulKw / (kWaterHeatCapacity * rise.numbers[0]) /
                                       kWaterKgPerLitre * kSecondsPerMinute;
        answers.water =
            Answer<>::Shown("Воды на дефлегматор и холодильник: " +
                            Quantity(litresPerMinute, 2, Unit::Litres, separator) + "/мин");
    }
    return answers;
}

}  // namespace calculators
