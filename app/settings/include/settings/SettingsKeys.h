#pragma once
// Every section and key of the per-user settings store and every key and value
// name of the registry store, each spelled once, with its built-in default.
// Names are case-sensitive in the files that hold them, so code never types a
// key name anywhere else: it names one of these constants.
//
// A quantity that depends on the unit system has one key per system, each with
// the round default an engineer working in that system expects (20 MPa, not
// 3000 psi converted to 20.68), in the unit of the field the key fills (shown
// in the comment beside it).

#include <array>
#include <cstdint>
#include <string_view>

namespace fundara::settings {

// The application name of the per-user store, also the title of the program's
// message boxes.
inline constexpr std::string_view kApplicationName = "Veltrane Fundara";

struct Setting {
    std::string_view section;
    std::string_view key;
    std::string_view defaultText;
};

// The plain key holds the English value, the "Met" key the Metric value and the
// "SI" key the SI value.
struct UnitSetting {
    std::array<Setting, 3> bySystem;
    // unitSystem 0 English, 1 Metric, 2 SI; the caller keeps it in range.
    const Setting& For(int16_t unitSystem) const { return bySystem.at(static_cast<size_t>(unitSystem)); }
};

// Sections.
inline constexpr std::string_view kGeneralOptions = "GeneralOptions";
inline constexpr std::string_view kConcOptions = "ConcOptions";
inline constexpr std::string_view kRebarOptions = "RebarOptions";
inline constexpr std::string_view kSoilOptions = "SoilOptions";
inline constexpr std::string_view kEngRebOptions = "EngRebOptions";
inline constexpr std::string_view kMetRebOptions = "MetRebOptions";
inline constexpr std::string_view kEngAnchorOptions = "EngAnchorOptions";
inline constexpr std::string_view kMetAnchorOptions = "MetAnchorOptions";
inline constexpr std::string_view kShaftCosts = "ShaftCosts";
inline constexpr std::string_view kMetShaftCosts = "MetShaftCosts";
inline constexpr std::string_view kSpecialFactors = "SpecialFactors";
inline constexpr std::string_view kProjInfoData = "ProjInfoData";
inline constexpr std::string_view kRecentFiles = "Recent Files";
inline constexpr std::string_view kWindowSettings = "Settings";
inline constexpr std::string_view kReportOptions = "ReportOptions";
inline constexpr std::string_view kProgramOptions = "Options";

// "GeneralOptions"
inline constexpr Setting InpUnits{kGeneralOptions, "InpUnits", "0"};
inline constexpr Setting OutUnits{kGeneralOptions, "OutUnits", "0"};
inline constexpr Setting Code{kGeneralOptions, "Code", "American"};
inline constexpr Setting CodeVersion{kGeneralOptions, "CodeVersion", "ACI 318 - 2002"};
inline constexpr Setting DecimalDisplay{kGeneralOptions, "DecimalDisplay", "2"};
inline constexpr Setting AutoFileSave{kGeneralOptions, "AutoFileSave", "3"};  // minutes

// "ConcOptions"
inline constexpr UnitSetting ConcCompStrength{{{  // psi / kgf/cm² / MPa
    {kConcOptions, "ConcCompStrength", "3000"},
    {kConcOptions, "MetConcCompStrength", "210"},
    {kConcOptions, "SIConcCompStrength", "20"}}}};
inline constexpr UnitSetting ConcUnitWt{{{  // pcf / kgf/m³ / kN/m³
    {kConcOptions, "ConcUnitWt", "150"},
    {kConcOptions, "MetConcUnitWt", "2403"},
    {kConcOptions, "SIConcUnitWt", "24"}}}};
inline constexpr UnitSetting ConcCover{{{  // in / mm / mm
    {kConcOptions, "ConcCover", "3"},
    {kConcOptions, "MetConcCover", "50"},
    {kConcOptions, "SIConcCover", "50"}}}};
inline constexpr UnitSetting ConcElasMod{{{  // psi / kgf/cm² / MPa
    {kConcOptions, "ConcElasMod", "3320560"},
    {kConcOptions, "MetConcElasMod", "233000"},
    {kConcOptions, "SIConcElasMod", "23000"}}}};
inline constexpr Setting ConsiderSteelCasing{kConcOptions, "ConsiderSteelCasing", "False"};
inline constexpr Setting SkinResistanceReduction{kConcOptions, "SkinResistanceReduction", "0"};  // percent

// "RebarOptions"
inline constexpr Setting Piermaxbars{kRebarOptions, "Piermaxbars", "800"};
inline constexpr Setting MinPierReinf{kRebarOptions, "MinPierReinf", "0.005"};
inline constexpr UnitSetting YieldStrength{{{  // ksi / kgf/cm² / MPa
    {kRebarOptions, "YieldStrength", "60"},
    {kRebarOptions, "MetYieldStrength", "4209"},
    {kRebarOptions, "SIYieldStrength", "460"}}}};
inline constexpr UnitSetting SteelUnitWt{{{  // pcf / kgf/m³ / kN/m³
    {kRebarOptions, "SteelUnitWt", "490"},
    {kRebarOptions, "MetSteelUnitWt", "7850"},
    {kRebarOptions, "SISteelUnitWt", "78"}}}};
inline constexpr UnitSetting SteelElasModulus{{{  // ksi / kgf/cm² / GPa
    {kRebarOptions, "SteelElasModulus", "29000"},
    {kRebarOptions, "MetSteelElasModulus", "2038426"},
    {kRebarOptions, "SISteelElasModulus", "200"}}}};
inline constexpr UnitSetting MinRebarSpacing{{{  // in / mm / mm
    {kRebarOptions, "MinRebarSpacing", "3"},
    {kRebarOptions, "MetMinRebarSpacing", "75"},
    {kRebarOptions, "SIMinRebarSpacing", "75"}}}};

// "SoilOptions"
inline constexpr Setting SoilType{kSoilOptions, "SoilType", "Sand"};
inline constexpr Setting SoilIntFricAngle{kSoilOptions, "SoilIntFricAngle", "0"};
inline constexpr Setting AllSoilwindstress{kSoilOptions, "AllSoilwindstress", "33.33"};
inline constexpr Setting AllSoilEQstress{kSoilOptions, "AllSoilEQstress", "33.33"};
inline constexpr Setting AllSoilTeststress{kSoilOptions, "AllSoilTeststress", "20"};
inline constexpr Setting FSLatStab{kSoilOptions, "FSLatStab", "1.5"};
inline constexpr Setting FSOverturning{kSoilOptions, "FSOverturning", "1.5"};
inline constexpr Setting FSCohesion{kSoilOptions, "FSCohesion", "1.5"};
inline constexpr Setting FSUplift{kSoilOptions, "FSUplift", "1.5"};
inline constexpr Setting SubgradeModulusType{kSoilOptions, "SubgradeModulusType", "Constant"};
inline constexpr UnitSetting SoilUnitWt{{{  // pcf / kgf/m³ / kN/m³
    {kSoilOptions, "SoilUnitWt", "120"},
    {kSoilOptions, "MetSoilUnitWt", "1923"},
    {kSoilOptions, "SISoilUnitWt", "20"}}}};
inline constexpr UnitSetting NetAllBearing{{{  // psf / kgf/cm² / kPa
    {kSoilOptions, "NetAllBearing", "3000"},
    {kSoilOptions, "MetNetAllBearing", "1.5"},
    {kSoilOptions, "SINetAllBearing", "145"}}}};
// The design parameters dialog reads the English key with its own default.
inline constexpr Setting NetAllBearingInTheDialog{kSoilOptions, "NetAllBearing", "10000"};  // psf
inline constexpr UnitSetting Cohesion{{{  // psf / kgf/cm² / kPa
    {kSoilOptions, "Cohesion", "1000"},
    {kSoilOptions, "MetCohesion", "0.6"},
    {kSoilOptions, "SICohesion", "60"}}}};
inline constexpr UnitSetting ConstSubgradeModulus{{{  // kcf / kgf/cm³ / MN/m³
    {kSoilOptions, "ConstSubgradeModulus", "250"},
    {kSoilOptions, "MetConstSubgradeModulus", "25"},
    {kSoilOptions, "SIConstSubgradeModulus", "250"}}}};
// k = A + B z^n is evaluated with A in the unit of the constant modulus and z
// in ft, m or m, so B is per foot or per metre for the default n of 1.
inline constexpr UnitSetting LinearSubgradeModulusA{{{  // kcf / kgf/cm³ / MN/m³
    {kSoilOptions, "LinearSubgradeModulusA", "200"},
    {kSoilOptions, "MetLinearSubgradeModulusA", "5"},
    {kSoilOptions, "SILinearSubgradeModulusA", "50"}}}};
inline constexpr UnitSetting LinearSubgradeModulusB{{{  // kcf/ft / kgf/cm³/m / MN/m³/m
    {kSoilOptions, "LinearSubgradeModulusB", "2000"},
    {kSoilOptions, "MetLinearSubgradeModulusB", "50"},
    {kSoilOptions, "SILinearSubgradeModulusB", "500"}}}};
inline constexpr UnitSetting LinearSubgradeModulusn{{{
    {kSoilOptions, "LinearSubgradeModulusn", "1"},
    {kSoilOptions, "MetLinearSubgradeModulusn", "1"},
    {kSoilOptions, "SILinearSubgradeModulusn", "1"}}}};
inline constexpr Setting SFEndBearing{kSoilOptions, "SFEndBearing", "2"};
inline constexpr Setting SFSkinFriction{kSoilOptions, "SFSkinFriction", "2"};
inline constexpr Setting SFPullOut{kSoilOptions, "SFPullOut", "2"};
inline constexpr Setting UserSelectedAxialCapMethod{kSoilOptions, "UserSelectedAxialCapMethod", "Direct"};
inline constexpr Setting ConsiderEndBearing{kSoilOptions, "ConsiderEndBearing", "True"};
inline constexpr Setting UserSelectedEBMethod{kSoilOptions, "UserSelectedEBMethod", "Direct"};
inline constexpr UnitSetting UltAxialCapacity{{{  // psf / kgf/cm² / kPa
    {kSoilOptions, "UltAxialCapacity", "5000"},
    {kSoilOptions, "MetUltAxialCapacity", "3"},
    {kSoilOptions, "SIUltAxialCapacity", "300"}}}};
inline constexpr UnitSetting UltSkinResistance{{{  // psf / kgf/cm² / kPa
    {kSoilOptions, "UltSkinResistance", "1000"},
    {kSoilOptions, "MetUltSkinResistance", "0.5"},
    {kSoilOptions, "SIUltSkinResistance", "100"}}}};
inline constexpr UnitSetting UltPullOutCapacity{{{  // psf / kgf/cm² / kPa
    {kSoilOptions, "UltPullOutCapacity", "500"},
    {kSoilOptions, "MetUltPullOutCapacity", "0.25"},
    {kSoilOptions, "SIUltPullOutCapacity", "50"}}}};
inline constexpr UnitSetting TipCohesion{{{  // psf / kgf/cm² / kPa
    {kSoilOptions, "TipCohesion", "2000"},
    {kSoilOptions, "MetTipCohesion", "1.2"},
    {kSoilOptions, "SITipCohesion", "120"}}}};
inline constexpr UnitSetting TipSoilUnitWt{{{  // pcf / kgf/m³ / kN/m³
    {kSoilOptions, "TipSoilUnitWt", "120"},
    {kSoilOptions, "MetTipSoilUnitWt", "1923"},
    {kSoilOptions, "SITipSoilUnitWt", "20"}}}};
inline constexpr Setting TipAngleofFriction{kSoilOptions, "TipAngleofFriction", "0"};  // degrees, every system
inline constexpr Setting ShaftType{kSoilOptions, "ShaftType", "0"};
inline constexpr Setting EffVertStressRatio{kSoilOptions, "EffVertStressRatio", "1"};
inline constexpr Setting ShaftPointWidthRatio{kSoilOptions, "ShaftPointWidthRatio", "1"};
inline constexpr Setting TipEffAreaRatio{kSoilOptions, "TipEffAreaRatio", "1"};
inline constexpr Setting BearFactorNc{kSoilOptions, "BearFactorNc", "5"};
inline constexpr Setting BearFactorNq{kSoilOptions, "BearFactorNq", "1"};
inline constexpr Setting BearFactorNy{kSoilOptions, "BearFactorNy", "0"};
inline constexpr Setting ShapeFactorSc{kSoilOptions, "ShapeFactorSc", "1"};
inline constexpr Setting ShapeFactorSq{kSoilOptions, "ShapeFactorSq", "1"};
inline constexpr Setting ShapeFactorSy{kSoilOptions, "ShapeFactorSy", "1"};
inline constexpr Setting EtaFactorn{kSoilOptions, "EtaFactorn", "1"};
inline constexpr Setting ConsiderConcElasMod{kSoilOptions, "ConsiderConcElasMod", "True"};
// Written by the design parameters dialog and never read back.
inline constexpr UnitSetting UndrainedShearStrength{{{
    {kSoilOptions, "UndrainedShearStrength", ""},
    {kSoilOptions, "MetUndrainedShearStrength", ""},
    {kSoilOptions, "SIUndrainedShearStrength", ""}}}};
inline constexpr UnitSetting UnconfinedCompStr{{{
    {kSoilOptions, "UnconfinedCompStr", ""},
    {kSoilOptions, "MetUnconfinedCompStr", ""},
    {kSoilOptions, "SIUnconfinedCompStr", ""}}}};
inline constexpr UnitSetting PassivePressure{{{
    {kSoilOptions, "PassivePressure", ""},
    {kSoilOptions, "MetPassivePressure", ""},
    {kSoilOptions, "SIPassivePressure", ""}}}};

// "EngRebOptions" and "MetRebOptions": bar size limits and the anchor yield
// strength, whose Metric and SI keys live in the metric section.
inline constexpr UnitSetting AnchorYieldStrength{{{  // ksi / kgf/cm² / MPa
    {kEngRebOptions, "AnchorYieldStrength", "60"},
    {kMetRebOptions, "MetAnchorYieldStrength", "4200"},
    {kMetRebOptions, "SIAnchorYieldStrength", "460"}}}};
inline constexpr Setting MaxEngLongBarSize{kEngRebOptions, "MaxEngLongBarSize", "9"};
inline constexpr Setting MinEngLongBarSize{kEngRebOptions, "MinEngLongBarSize", "3"};
inline constexpr Setting MaxEngTieBarSize{kEngRebOptions, "MaxEngTieBarSize", "9"};
inline constexpr Setting MinEngTieBarSize{kEngRebOptions, "MinEngTieBarSize", "3"};
inline constexpr Setting MaxMetLongBarSize{kMetRebOptions, "MaxMetLongBarSize", "35"};
inline constexpr Setting MinMetLongBarSize{kMetRebOptions, "MinMetLongBarSize", "10"};
inline constexpr Setting MaxMetTieBarSize{kMetRebOptions, "MaxMetTieBarSize", "35"};
inline constexpr Setting MinMetTieBarSize{kMetRebOptions, "MinMetTieBarSize", "10"};

// The four size tables. A row key is its prefix followed by the row number in
// decimal ("Bsize1"). The stored flag turns "True" once the design parameters
// dialog has saved a table of its own.
struct SizeTableKeys {
    Setting count;
    Setting storedFlag;
    std::string_view sizePrefix;
    std::string_view diameterPrefix;
    std::string_view areaPrefix;
    std::string_view weightPrefix;
};
inline constexpr SizeTableKeys EngBarTable{
    {kEngRebOptions, "TotalNoofEngBars", "11"}, {kEngRebOptions, "EngRebarInfo", "False"},
    "Bsize", "Bdia", "Barea", "Bwt"};
inline constexpr SizeTableKeys MetBarTable{
    {kMetRebOptions, "TotalNoofMetBars", "15"}, {kMetRebOptions, "MetRebarInfo", "False"},
    "MBsize", "MBdia", "MBarea", "MBwt"};
inline constexpr SizeTableKeys EngAnchorTable{
    {kEngAnchorOptions, "TotalNoofEngAnchors", "8"}, {kEngAnchorOptions, "EngAnchorInfo", "False"},
    "Asize", "Adia", "Aarea", "Awt"};
inline constexpr SizeTableKeys MetAnchorTable{
    {kMetAnchorOptions, "TotalNoofMetAnchors", "8"}, {kMetAnchorOptions, "MetAnchorInfo", "False"},
    EngAnchorTable.sizePrefix, EngAnchorTable.diameterPrefix, EngAnchorTable.areaPrefix,
    EngAnchorTable.weightPrefix};

// "EngAnchorOptions" and "MetAnchorOptions": the dialog's switches and limits.
inline constexpr Setting MaxEngLongAnchorSize{kEngAnchorOptions, "MaxEngLongAnchorSize", "6"};
inline constexpr Setting MinEngLongAnchorSize{kEngAnchorOptions, "MinEngLongAnchorSize", "3"};
inline constexpr Setting MaxMetLongAnchorSize{kMetAnchorOptions, "MaxMetLongAnchorSize", "6"};
inline constexpr Setting MinMetLongAnchorSize{kMetAnchorOptions, "MinMetLongAnchorSize", "3"};
inline constexpr Setting UseEngAnchors{kEngAnchorOptions, "UseEngAnchors", "0"};  // read for every system
inline constexpr Setting UseMetAnchors{kMetAnchorOptions, "UseMetAnchors", ""};    // written, never read

// "ShaftCosts" (English projects) and "MetShaftCosts" (Metric and SI projects).
struct UnitCostKeys {
    Setting drilling, concrete, reinfSteel, grouting, backfilling, other;
};
inline constexpr UnitCostKeys EngUnitCosts{
    {kShaftCosts, "Drilling", "0"}, {kShaftCosts, "Concrete", "0"}, {kShaftCosts, "ReinfSteel", "0"},
    {kShaftCosts, "Grouting", "0"}, {kShaftCosts, "Backfilling", "0"}, {kShaftCosts, "Other", "0"}};
inline constexpr UnitCostKeys MetUnitCosts{
    {kMetShaftCosts, "MetDrilling", "0"}, {kMetShaftCosts, "MetConcrete", "0"},
    {kMetShaftCosts, "MetReinfSteel", "0"}, {kMetShaftCosts, "MetGrouting", "0"},
    {kMetShaftCosts, "MetBackfilling", "0"}, {kMetShaftCosts, "MetOther", "0"}};

// "SpecialFactors" (Eurocode 2).
inline constexpr Setting ConcSFPersistent{kSpecialFactors, "ConcSFPersistent", "1.5"};
inline constexpr Setting SteelSFPersistent{kSpecialFactors, "SteelSFPersistent", "1.15"};
inline constexpr Setting LongTermCompEffectFactor{kSpecialFactors, "LongTermCompEffectFactor", "1"};
inline constexpr Setting LongTermTensEffectFactor{kSpecialFactors, "LongTermTensEffectFactor", "1"};
inline constexpr Setting GeometricImperfectionSF{kSpecialFactors, "GeometricImperfectionSF", "0.005"};
inline constexpr Setting MaxPierReinft{kSpecialFactors, "MaxPierReinft", "0.04"};
inline constexpr Setting MaxTransReinftSpacing{kSpecialFactors, "MaxTransReinftSpacing", "400"};
inline constexpr Setting ShearResistanceCrdc{kSpecialFactors, "ShearResistanceCrdc", "0.12"};
inline constexpr Setting MinShearResistanceVmin{kSpecialFactors, "MinShearResistanceVmin", "0.035"};
inline constexpr Setting ConcShearRedFactorv{kSpecialFactors, "ConcShearRedFactorv", "0.6"};
inline constexpr Setting MaxDesignShearStressVrdmax{kSpecialFactors, "MaxDesignShearStressVrdmax", "0.5"};

// "ProjInfoData"
inline constexpr Setting CompanyName{kProjInfoData, "CompanyName", ""};
inline constexpr Setting CompanyAdd{kProjInfoData, "CompanyAdd", ""};
inline constexpr Setting ProjName{kProjInfoData, "ProjName", ""};
inline constexpr Setting ProjLoc{kProjInfoData, "ProjLoc", ""};
inline constexpr Setting ClientName{kProjInfoData, "ClientName", ""};
inline constexpr Setting ProjNo{kProjInfoData, "ProjNo", ""};
inline constexpr Setting PlantType{kProjInfoData, "PlantType", ""};
inline constexpr Setting ProjDesc{kProjInfoData, "ProjDesc", ""};
inline constexpr Setting ProjYear{kProjInfoData, "ProjYear", ""};
inline constexpr Setting JobType{kProjInfoData, "JobType", ""};
inline constexpr Setting NoOfClients{kProjInfoData, "NoOfClients", "0"};
inline constexpr std::string_view kClientPrefix = "Client";  // "Client1" to "Client" + NoOfClients

// "Recent Files": "RecentFile1" to "RecentFile4".
inline constexpr std::string_view kRecentFilePrefix = "RecentFile";
// The folder of the project file last opened or saved, or that the project
// dialog last showed: where Open and Save As start without a project file.
inline constexpr Setting LastProjectFolder{kRecentFiles, "LastFolder", ""};

// "Settings": window positions, in twips as decimal text.
inline constexpr Setting ChildWindowState{kWindowSettings, "ChildWindowState", "3"};
inline constexpr Setting ChildLeft{kWindowSettings, "ChildLeft", ""};
inline constexpr Setting ChildTop{kWindowSettings, "ChildTop", ""};
inline constexpr Setting ChildWidth{kWindowSettings, "ChildWidth", ""};
inline constexpr Setting ChildHeight{kWindowSettings, "ChildHeight", ""};
inline constexpr Setting MainLeft{kWindowSettings, "MainLeft", ""};
inline constexpr Setting MainTop{kWindowSettings, "MainTop", ""};
inline constexpr Setting MainWidth{kWindowSettings, "MainWidth", ""};
inline constexpr Setting MainHeight{kWindowSettings, "MainHeight", ""};

// "Options": what only the shell's own windows read.
// "1" shows the tip of the day, "0" not.
inline constexpr Setting ShowTipsAtStartup{kProgramOptions, "Show Tips at Startup", "1"};
// The maker's web address that View > Web Browser opens; set by the
// installation, and while empty the browser window opens on no page.
inline constexpr Setting MakerWebAddress{kProgramOptions, "Maker Web Address", ""};

// "ReportOptions": the twelve section switches.
inline constexpr Setting DesignInfo{kReportOptions, "DesignInfo", "False"};
inline constexpr Setting SoilProfile{kReportOptions, "SoilProfile", "False"};
inline constexpr Setting AppLoads{kReportOptions, "AppLoads", "False"};
inline constexpr Setting UnfactoredCombs{kReportOptions, "UnfactoredCombs", "False"};
inline constexpr Setting FactoredCombs{kReportOptions, "FactoredCombs", "False"};
inline constexpr Setting AxialCapa{kReportOptions, "AxialCapa", "False"};
inline constexpr Setting FELatDeflection{kReportOptions, "FELatDeflection", "False"};
inline constexpr Setting FESoilPressure{kReportOptions, "FESoilPressure", "False"};
inline constexpr Setting FEShearForce{kReportOptions, "FEShearForce", "False"};
inline constexpr Setting FEBendingMom{kReportOptions, "FEBendingMom", "False"};
inline constexpr Setting DesignSummary{kReportOptions, "DesignSummary", "False"};
inline constexpr Setting DesignSketch{kReportOptions, "DesignSketch", "False"};

// Texts of choices and switches as they are stored.
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";
inline constexpr std::string_view kSubgradeConstant = "Constant";
inline constexpr std::string_view kSubgradeLinear = "Linear";
inline constexpr std::string_view kAxialDirect = "Direct";
inline constexpr std::string_view kAxialSoilParameters = "SoilParameters";
inline constexpr std::string_view kEndBearingSoilProperties = "SoilProperties";
inline constexpr std::string_view kEndBearingBearCapFactors = "BearCapFactors";

// Registry store: key paths and value names.
inline constexpr std::string_view kSetupKey = "Software\\Veltrane\\Applications\\Fundara\\Setup";
inline constexpr std::string_view kInstallTypeValue = "Install Type";
inline constexpr std::string_view kInstallPathValue = "InstallPath";
inline constexpr std::string_view kServerMachineValue = "Server Machine";
inline constexpr std::string_view kSharenameValue = "Sharename";
inline constexpr std::string_view kInstallTypeServer = "kvServer";
inline constexpr std::string_view kInstallTypeClient = "kvClient";
// Followed by the template kind ("CostTable", "Load Cases").
inline constexpr std::string_view kTemplatesKeyPrefix = "Software\\Veltrane\\Applications\\Fundara\\Templates\\";
inline constexpr std::string_view kDefaultDirectoryValue = "Default Directory";

}  // namespace fundara::settings
