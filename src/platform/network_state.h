#pragma once
// Whether the machine has a network: some interface other than loopback is up and running.
// Asked of the system, without sending anything.
namespace platform {

class NetworkState {
public:
    virtual ~NetworkState() = default;
    virtual bool connected() const = 0;
};

class SystemNetworkState : public NetworkState {
public:
    bool connected() const override;
};

class FakeNetworkState : public NetworkState {
public:
    bool up = false;
    bool connected() const override { return up; }
};

}  // namespace platform
