// The stability ratio of a run: the vertical loads restore overturning about
// the edge of the base with the shaft's own weight as the take-off measures
// the shaft (its bell included; a steel caisson its pipe, nothing inside).

#include "RunTestSupport.h"

#include "model/ShaftQuantities.h"
#include "model/ShaftType.h"
#include "run/DesignRun.h"

#include <cmath>
#include <string>

namespace fundara::testing {
namespace {

class StabilityRatio : public RunFixture {};

// The small design (1 m shaft, 10 m below grade, 500 kN of dead load, water
// below the tip, soil of 18 kN/m³), run whole; the restoring moment is what
// the stability ratio holds beyond the soil's resisting moment:
// SR × |M| − resisting moment = (N + W + soil over the bell) × Db / 2.
TEST_F(StabilityRatio, RestoresWithTheShaftsOwnWeight)
{
    struct Case {
        const char* what;
        int16_t shaftType;
        float bellDiameter, bellHeight;  // m
        float wall;                      // m
        double restoring;                // kN·m, by hand
    };
    const Case cases[] = {
        // Concrete of 23.6 kN/m³, a bell of 2 m, 1 m high:
        //   shaft 3.14159 / 4 × 1² × 9 = 7.068578 m³, bell 3.14159 × 1 × (1 + 2 + 4) / 12 = 1.832594 m³,
        //   W = 23.6 × 8.901172 = 210.0677 kN;
        //   soil in the 2 m cylinder over 10 m: (31.415927 − 7.068583 − 1.832596) × 18 = 405.2655 kN;
        //   (500 + 210.0677 + 405.2655) × 2 / 2 = 1115.333 kN·m.
        {"belled concrete shaft", kConcreteDrilledShaft, 2, 1, 0, 1115.333},
        // A pipe with a 20 mm wall, steel of 77 kN/m³:
        //   W = 3.14159 × 0.02 × 0.98 × 10 × 77 = 47.4129 kN (the concrete circle: 185.35 kN);
        //   (500 + 47.4129) × 1 / 2 = 273.706 kN·m.
        {"steel caisson", kSteelCaisson, 0, 0, 0.02f, 273.706},
    };
    for (const Case& c : cases) {
        for (UnitSystem units : {UnitSystem::SI, UnitSystem::English}) {
            SCOPED_TRACE(std::string(c.what) + " in unit system " + std::to_string(units));
            const EntryUnits in{units};
            ShaftRecord design = SmallDesign(units);
            design.rBellDia = in.Length(c.bellDiameter);
            design.rLenBell = in.Length(c.bellHeight);
            DeriveShaftLengths(design);
            StartProject(design);
            project.iShaftType = c.shaftType;
            project.rCaissonThickness = in.BarLength(c.wall);
            DesignRunContext run = Context();
            RunDesign(run);
            ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
            ASSERT_EQ(shell.flags.bDesignRunDone, -1);

            const UnfactoredCombRecord& r = DesignSI().udtAllLoadCombs[1];
            const double restoring = r.rFSOverturningZ * std::fabs(r.rOverturnMomZ) - r.rResistMomZ;
            EXPECT_NEAR(restoring, c.restoring, 1e-4 * c.restoring);
        }
    }
}

}  // namespace
}  // namespace fundara::testing
