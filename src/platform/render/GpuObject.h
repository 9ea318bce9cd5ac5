#pragma once

namespace platform {

/// Owns the name of an object on the graphics device. It may outlive the device, and then tests false.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    unsigned Name() const { return _name; }
    explicit operator bool() const;

    /// For the window: a device has come or gone.
    static void SetDevicePresent(bool present);
    static bool DevicePresent();

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    int _device = 0;
};

}  // namespace platform
