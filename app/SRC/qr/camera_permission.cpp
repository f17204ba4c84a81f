#include "SRC/qr/camera_permission.h"

namespace {

class DesktopCameraPermission final : public CameraPermission {
public:
    Status status() const override { return Status::Granted; }
    void request(std::function<void(bool)> answered) override { answered(true); }
};

} // namespace

std::unique_ptr<CameraPermission> CameraPermission::desktop() { return std::make_unique<DesktopCameraPermission>(); }
