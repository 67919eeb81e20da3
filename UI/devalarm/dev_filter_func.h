#pragma once
// The device filter of the alarm source panels: true keeps the device, and
// in the camera tree the device's cameras. A plain function: a dialog that
// filters by its own data keeps that data where the function finds it.

class CDeviceBean;

typedef bool (*DevFilterFunc)(const CDeviceBean* dev);
