#pragma once
// The three files behind the settings adapter, all in INI form so that a person
// can read and mend them: the per-user settings store, the per-user registry
// keys and the machine-wide registry keys (opened read-only by the program).

#include <QSettings>

#include <memory>
#include <string>

namespace fundara {

std::unique_ptr<QSettings> OpenUserSettings();
std::unique_ptr<QSettings> OpenUserRegistry();
std::unique_ptr<QSettings> OpenMachineRegistry();

// A stored value as text. A hand-edited line with unquoted commas reads back
// as a list; it is joined again so that the text survives.
std::string StoredText(const QVariant& value);

}  // namespace fundara
