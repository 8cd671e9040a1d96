#include "QuadraticRoot.h"

#include "RunTimeChecks.h"

namespace fundara {

int16_t SolveQuadraticRoot(float a, float b, float c, float& root)
{
    return StepStatus(-1, [&]() -> int16_t {
        const float discriminant = SingleOrOverflow(double{b} * b - 4.0 * a * c);
        if (!(discriminant > 0) || a == 0) {
            return -1;
        }
        const double sqrtD = SquareRoot(discriminant);
        // For b >= 0 the textbook numerator √D − b loses its digits; its
        // conjugate form gives the same root from a sum of like signs.
        const double value = b >= 0 ? Divide(-2.0 * c, b + sqrtD) : Divide(sqrtD - b, 2.0 * a);
        root = SingleOrOverflow(value);
        return 0;
    });
}

}  // namespace fundara
