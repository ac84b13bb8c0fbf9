#pragma once

// Wires the player to this desktop: mpv becomes the engine of every new
// PlayerManager, MpvVideoItem is registered for QML as
// `import Pelimora.Player 1.0`, and the screen-saver inhibit becomes the
// sleep prevention. Call once, after the application object exists.
namespace PlayerPlatform {
void install();
}
