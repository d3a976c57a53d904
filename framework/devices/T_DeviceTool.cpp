/*
 * Reads and writes the scale of a device's projection through a weakly held device, so reading
 * gives 0 and writing does nothing when the device or its projection is absent.
 */
#include "framework/devices/T_DeviceTool.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_Device.h"

NEXOR_IMPLEMENT_CLASS(TDeviceTool, TTechnology, "E_Colors")

void TDeviceTool::DeclareProperties(TPropertyBuilder<TDeviceTool> &p)
{
    // The value lives in the device's projection, so the tool has nothing of its own to store.
    p.Float("Scale", &TDeviceTool::Scale, &TDeviceTool::SetScale).NotStored();
}

TDevice *TDeviceTool::Device() const
{
    return static_cast<TDevice *>(mDevice.Get());
}

void TDeviceTool::SetDevice(TDevice *device)
{
    mDevice = device;
}

double TDeviceTool::Scale() const
{
    const TDevice *device = Device();
    return device && device->Projection() ? device->Projection()->Scale() : 0.0;
}

void TDeviceTool::SetScale(double value)
{
    TDevice *device = Device();
    if (device && device->Projection())
        device->Projection()->SetScale(value);
}
