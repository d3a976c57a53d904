#pragma once

#include "framework/tools/Tools.h"

class TDevice;

/// The base of tools that work on a device, which they do not own.
class TDeviceTool : public TTechnology
{
    NEXOR_CLASS(TDeviceTool)
public:
    TDeviceTool() = default;

    [[nodiscard]] TDevice *Device() const;
    void SetDevice(TDevice *device);
    /// The scale of the device's projection; 0 without a device.
    [[nodiscard]] double Scale() const;
    /// Sets the scale of the device's projection; nothing without a device.
    void SetScale(double value);

private:
    TWeakElement mDevice;
};
