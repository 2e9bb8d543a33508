#pragma once
// A random identifier for this user on this machine, made once and kept in
// the data folder. It is not derived from any machine secret, so handing it
// to analytics reveals nothing about the machine.
#include <filesystem>
#include <string>

namespace wt {

// Lowercase UUID text kept in dataDir/device-id. A file that does not hold a
// UUID is kept as device-id.bad (with a warning) and a new id is made. When
// the file cannot be written the id still stays the same for this run.
std::string DeviceIdentifier(const std::filesystem::path& dataDir);
// Same, in DataDirectory(); an id for this run only when there is no such folder.
std::string DeviceIdentifier();

// Whether the text (surrounding white space ignored) is a UUID other than the
// all-zero one. On success `lowercase` receives its canonical form.
bool ParseDeviceId(std::string_view text, std::string& lowercase);

}  // namespace wt
