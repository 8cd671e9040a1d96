#pragma once
// A small English design run for real, for the result pages to show what a
// run stored.

#include "ResultPageSupport.h"
#include "RunTestSupport.h"
#include "run/DesignRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fundara::testing {

class SmallDesignAfterRun : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        EnsureWidgetApplication();
        StartProject(SmallDesign(UnitSystem::English));
        Design().udtDesignParams.sNumberFormat = "###0.00";
        DesignRunContext context = Context();
        RunDesign(context);
        ASSERT_NE(shell.flags.bDesignRunDone, 0);
        ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
    }
};

}  // namespace fundara::testing
