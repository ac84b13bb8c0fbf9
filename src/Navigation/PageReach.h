#pragma once

// How far the page that gave a stream lets the player reach: the internet
// only, also the local network, or also this machine. A plain value that
// travels with a hand-off; which page may reach how far is decided above.
enum class PageReach {
    publicNetwork = 0,
    privateNetwork = 1,
    localMachine = 2,
};
