#include "ShearFamily.h"

#include "FiniteStep.h"
#include "tiebar/KorvanTiebarArea.h"

namespace fundara::tiebar {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kCircularDepthRatio = 0.8;  // d / D, ACI 318 11.3.3
}  // namespace

PierSection ShearFamily::Section(double h)
{
    PierSection section;
    section.h = h;
    section.b = h;
    section.d = kCircularDepthRatio * h;
    section.grossArea = kPi * h * h / 4;
    section.webArea = section.b * section.d;
    return section;
}

double SteelRatioPercent(const PierSection& section)
{
    double ratio = 0;
    AssignIfFinite(ratio, 100 * *section.tensionSteel / section.webArea);
    return ratio;
}

const ShearFamily* ShearFamilyFor(int16_t codeIndex)
{
    switch (static_cast<DesignCode>(codeIndex)) {
    case DesignCode::American:
    case DesignCode::IBC:
        return &AciFamily();
    case DesignCode::British:
        return &Bs8110Family();
    case DesignCode::Singapore:
        return &Cp65Family();
    case DesignCode::Canadian:
        return &CsaFamily();
    case DesignCode::Euro:
        return &EurocodeFamily();
    case DesignCode::Indian:
        return &Is456Family();
    }
    return nullptr;
}

}  // namespace fundara::tiebar
