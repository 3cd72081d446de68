#pragma once
// What the device object needs of a serial port: a name, open and close, and
// the two streams. The Qt-based port provides it; tests may provide others.

#include "device/PortFailure.h"
#include "device/Streams.h"

#include <string>
#include <vector>

namespace z51::device {

class SerialLink {
public:
    virtual ~SerialLink() = default;
    virtual void SetName(const std::string& name) = 0;
    virtual std::string Name() const = 0;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual ortex::io::InputStream& Input() = 0;
    virtual ortex::io::OutputStream& Output() = 0;
    // Why the last open failed or the link was lost; cleared by a good open.
    virtual PortFailure LastFailure() const { return {}; }
};

// The remembered port name (on Windows the registry value "Port" under
// SOFTWARE\Ortex\TrackerZ51).
class PortNameStore {
public:
    virtual ~PortNameStore() = default;
    virtual std::string Load() = 0;
    virtual void Save(const std::string& name) = 0;
};

// A port name held in memory: a fixed port for tools and tests that must not
// touch the user's remembered one.
class MemoryPortStore final : public PortNameStore {
public:
    explicit MemoryPortStore(std::string name = {}) : name_(std::move(name)) {}
    std::string Load() override { return name_; }
    void Save(const std::string& name) override { name_ = name; }

private:
    std::string name_;
};

}  // namespace z51::device
