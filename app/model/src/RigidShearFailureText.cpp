#include "model/RigidShearFailureText.h"

namespace fundara {

std::string NumberList(const std::vector<int16_t>& numbers)
{
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) text += k + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[k]);
    }
    return text;
}

std::string RigidShearFailureText(const ProjectState& project)
{
    const std::vector<int16_t>& failed = project.iRigidShearFailures;
    if (failed.empty()) return {};
    const std::string numbers = NumberList(failed);
    const bool one = failed.size() == 1;
    return std::string("Rigid analysis failed for design factored load combination") + (one ? " " : "s ") + numbers +
           ": the resultant shear is greater than the total soil resistance, so the rigid basis has no design "
           "moment for " + (one ? "it" : "them") + " and no column passes on that basis.";
}

}  // namespace fundara
