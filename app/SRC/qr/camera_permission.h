#pragma once

// The camera permission the QR scanner needs. Qt 6.4 has no permission API;
// a desktop grants the camera to every program, so the desktop source
// answers granted. Tests put in a source of their own.

#include <functional>
#include <memory>

class CameraPermission {
public:
    enum class Status { Undetermined, Granted, Denied };

    virtual ~CameraPermission() = default;
    virtual Status status() const = 0;
    // Asks the user; `answered` runs once, on the calling thread, with the answer.
    virtual void request(std::function<void(bool granted)> answered) = 0;

    static std::unique_ptr<CameraPermission> desktop();
};
