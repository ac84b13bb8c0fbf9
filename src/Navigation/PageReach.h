#pragma once

// How far the page that gave a stream lets the player reach: the internet
// only, also the local network, or also this machine. The same value is how
// private an address is (AddressScope::Scope): the reach an address needs.
// A plain value that travels with a hand-off; which page may reach how far
// is decided above.
enum class PageReach {
    publicNetwork = 0,
    privateNetwork = 1,  // 10/8, 172.16/12, 192.168/16, 169.254/16, 100.64/10, fc00::/7, fe80::/10
    localMachine = 2,  // loopback, 0.0.0.0/8, ::, ::1, localhost
};
