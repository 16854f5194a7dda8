#pragma once
#include <algorithm>
#include <deque>
#include <memory>

namespace Vantu {

/// Turns of the scene loads: each load takes a ticket when it begins and
/// runs its steps only while its ticket is the oldest one left, so a load
/// asked for while another runs waits for it, in request order. A load that
/// is stopped gives its ticket back through its turn's destructor.
class SceneLoadQueue {
public:
    class Turn {
    public:
        explicit Turn(std::shared_ptr<SceneLoadQueue> queue)
            : _queue(std::move(queue)), _ticket(_queue->_nextTicket++) {
            _queue->_tickets.push_back(_ticket);
        }
        ~Turn() { std::erase(_queue->_tickets, _ticket); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        bool IsCurrent() const { return _queue->_tickets.front() == _ticket; }

    private:
        std::shared_ptr<SceneLoadQueue> _queue;
        long long _ticket;
    };

    /// Loads begun and not finished, the running one included.
    int pending() const { return static_cast<int>(_tickets.size()); }

private:
    std::deque<long long> _tickets;
    long long _nextTicket = 0;
};

}  // namespace Vantu
