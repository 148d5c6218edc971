#pragma once
// The screen (window or headless) in pixels, and what the game asks of the application.
namespace hf {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) { width_ = w, height_ = h; }
    static float dpi() { return dpi_; }
    static void SetDpi(float d) { dpi_ = d; }
    // How long the screen may stay idle before it sleeps, in seconds; kNeverSleep keeps it awake.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;  // the device's own setting
    static int sleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    // The orientation the game asks for (a desktop window keeps its shape; a phone turns).
    static constexpr int kLandscape = 0;
    static constexpr int kPortrait = 1;
    static int orientation() { return orientation_; }
    static void SetOrientation(int o) { orientation_ = o; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 96;
    static inline int sleepTimeout_ = kSystemSleep;
    static inline int orientation_ = kLandscape;
};

}  // namespace hf
