// Deflections and rotations of every node for the current head loads (one
// forward and one back-substitution with the factor of the restrained band,
// in place; the first load case under a restraint makes the factor with its
// forward substitution), and the results of the solution: spring forces, soil pressures,
// bending moments and shears, all from the double-precision displacements
// (the float copies would lose the curvature of a stiff shaft).
// Sign convention: M = -EI v'' and V = -EI v''' with v the deflection and the
// derivatives taken with depth.
//
// The node moments are the element end moments, the element's beam and soil
// stiffness times its displacements: they keep the equilibrium of every node
// exactly (the applied moment at a free head, 0 at the free tip), where the
// curvature of the cubic would miss the moment of the soil reaction along the
// element. The element shear, plotted at mid-element, is the constant
// -EI v''' of the cubic: the mean shear over the element.
//
// Each element's results are taken as soon as the back-substitution has
// passed its upper node: they then fill the time the substitution waits on
// its divisions. The arithmetic of every value is the same as in a separate
// pass after the solution, so are its bits. For the same reason the element
// records of a result record kept from the case before are compared with the
// model's during the forward substitution; they are written later, only where
// they differ, once every result has been found to fit single precision.

#include "BandedCholesky.h"
#include "ModelSteps.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fundara::lateral {

namespace {

// The number of elements after checking that the solution and the element
// matrices cover them all (element e joins nodes e and e + 1).
std::size_t CheckedElementCount(const GroupFlexStructure& model, const FlexWorkingSystem& system)
{
    const std::size_t elements = static_cast<std::size_t>(model.iNumElements);
    if (model.iNumNodes != model.iNumElements + 1 || system.solution.size() != 2 * elements + 3 ||
        system.soilStiffness.size() != elements || system.elementStiffness.size() != elements) {
        throw SubscriptOutOfRange("solution does not match the model");
    }
    CheckRecordCounts(model);
    return elements;
}

double FlexuralRigidity(const ElementStructure& element)
{
    return static_cast<double>(element.rModulusOfElasticity) * element.rMomentOfInertia;
}

// Row `row` of an element matrix times the element's displacements.
double RowTimes(const ElementMatrix& matrix, int row, const std::array<double, 4>& d)
{
    double sum = 0.0;
    for (int j = 0; j < 4; ++j) {
        sum += matrix(row, j) * d[j];
    }
    return sum;
}

double ShearOf(const ElementStructure& element, const std::array<double, 4>& d)
{
    const double length = element.rLength;
    return -FlexuralRigidity(element) / (length * length * length) *
           (6.0 * length * d[0] + 12.0 * d[1] + 6.0 * length * d[2] - 12.0 * d[3]);
}

// Zeros over 0..count, in storage kept from the load case before.
double* Cleared(std::vector<double>& values, std::size_t count)
{
    values.assign(count + 1, 0.0);
    return values.data();
}

// Entries 0..count with entry 0 at 0, for a caller that writes every other.
double* Sized(std::vector<double>& values, std::size_t count)
{
    values.resize(count + 1);
    values[0] = 0.0;
    return values.data();
}

// One flag per element record 0..count of a kept result record; none for a
// fresh one.
uint8_t* Flags(std::vector<uint8_t>& flags, bool kept, std::size_t count)
{
    if (!kept) {
        flags.clear();
        return nullptr;
    }
    flags.assign(count + 1, 0);
    return flags.data();
}

// The results of one element from its final displacements, and of its upper
// node. The elements come from the tip up: every node but the tip ends with
// the moment at the top of the element below it, and the spring force at a
// node, the force the soil along the elements beside it puts on it (its
// consistent share of the reaction k D v; together they balance the head
// force exactly), is complete once both elements have added to it.
class ResultRecovery {
public:
    ResultRecovery(const GroupFlexStructure& model, FlexWorkingSystem& system, float erosiveZoneDepth,
                   const BoundedArray<ElementStructure>& keptElements, ResultMagnitudes& magnitudes)
        : elements_(CheckedElementCount(model, system)),
          erosiveZoneDepth_(erosiveZoneDepth),
          solution_(system.solution.data()),
          soil_(system.soilStiffness.data()),
          stiffness_(system.elementStiffness.data()),
          elementRecords_(&*model.udtElement.begin()),
          nodeRecords_(&*model.udtNode.begin()),
          forces_(Cleared(system.springForces, elements_ + 1)),
          pressures_(Cleared(system.soilPressures, elements_ + 1)),
          moments_(Sized(system.bendingMoments, elements_ + 1)),
          shears_(Sized(system.shearForces, elements_)),
          keptElements_(HasModelBounds(keptElements, model) ? &*keptElements.begin() : nullptr),
          keptHoldsModel_(Flags(system.keptElementHoldsModel, keptElements_ != nullptr, elements_)),
          magnitudes_(magnitudes)
    {
    }

    // The forward substitution has passed unknown `dof` (1-based): time for
    // one kept element record, which depends on no unknown.
    void UnknownForwarded(int32_t dof)
    {
        if (dof % 2 == 0 && static_cast<std::size_t>(dof) <= 2 * elements_) {
            CompareKeptElement(static_cast<std::size_t>(dof) / 2);
        }
    }

    void CompareKeptElements()
    {
        for (std::size_t e = 1; e <= elements_; ++e) {
            CompareKeptElement(e);
        }
    }

    // Unknown `dof` (1-based) of the solution is final, and so is every one
    // after it.
    void UnknownFinal(int32_t dof)
    {
        magnitudes_.displacements.Add(solution_[dof]);
        if (dof % 2 == 1 && static_cast<std::size_t>(dof) <= 2 * elements_) {
            Element(static_cast<std::size_t>(dof + 1) / 2);
        }
    }

    // The head node's spring force, the last to be complete.
    void Finish() { magnitudes_.springForces.Add(forces_[1]); }

private:
    void Element(std::size_t e)
    {
        const double* first = solution_ + 2 * e - 1;  // the upper node's rotation
        const std::array<double, 4> d{first[0], first[1], first[2], first[3]};
        const ElementMatrix& soil = soil_[e - 1];
        forces_[e] += RowTimes(soil, 1, d);
        forces_[e + 1] += RowTimes(soil, 3, d);
        magnitudes_.springForces.Add(forces_[e + 1]);
        const ElementMatrix& k = stiffness_[e - 1];
        if (e == elements_) {
            moments_[e + 1] = -RowTimes(k, 2, d);  // the free tip's, or its fixity's
            magnitudes_.bendingMoments.Add(moments_[e + 1]);
            Pressure(e + 1);
        }
        moments_[e] = RowTimes(k, 0, d);
        magnitudes_.bendingMoments.Add(moments_[e]);
        shears_[e] = ShearOf(elementRecords_[e], d);
        magnitudes_.shearForces.Add(shears_[e]);
        Pressure(e);
    }

    void CompareKeptElement(std::size_t e)
    {
        if (keptElements_ != nullptr) {
            keptHoldsModel_[e] = ElementHoldsModel(elementRecords_[e], keptElements_[e]) ? 1 : 0;
        }
    }

    void Pressure(std::size_t node)
    {
        const NodeStructure& record = nodeRecords_[node];
        if (HasSoilSupport(record.rDepth, erosiveZoneDepth_)) {
            pressures_[node] = solution_[2 * node] * record.rSoilSubgradeModulus;
            magnitudes_.soilPressures.Add(pressures_[node]);
        }
    }

    std::size_t elements_;
    float erosiveZoneDepth_;
    const double* solution_;
    const ElementMatrix* soil_;
    const ElementMatrix* stiffness_;
    const ElementStructure* elementRecords_;
    const NodeStructure* nodeRecords_;
    double* forces_;
    double* pressures_;
    double* moments_;
    double* shears_;
    const ElementStructure* keptElements_;  // null for a fresh result record
    uint8_t* keptHoldsModel_;
    ResultMagnitudes& magnitudes_;
};

}  // namespace

bool SolveDisplacements(const GroupFlexStructure& model, FlexWorkingSystem& system, SymmetricBand& factor,
                        bool& factorised, float erosiveZoneDepth, const FlexResults& target,
                        ResultMagnitudes& magnitudes)
{
    ResultRecovery recovery(model, system, erosiveZoneDepth, target.udtElement, magnitudes);
    if (factorised) {
        ForwardSubstitute(factor, system.solution, [&](int32_t unknown) { recovery.UnknownForwarded(unknown); });
    } else {
        if (!FactoriseAndForwardSubstitute(factor, system.solution)) {
            return false;
        }
        factorised = true;
        recovery.CompareKeptElements();  // the factorisation leaves no time to spare
    }
    BackSubstitute(factor, system.solution, [&](int32_t dof) { recovery.UnknownFinal(dof); });
    recovery.Finish();
    return true;
}

}  // namespace fundara::lateral
