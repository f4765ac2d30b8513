#pragma once
// Callbacks that whoever registers them takes back when it goes. add()
// returns a registration: destroyed, it removes its callback; a
// registration that outlives the list removes nothing. A callback removed
// while the list is being told is not told any more.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... A>
class Listeners {
    struct Entry {
        std::uint64_t id;
        std::function<void(A...)> call;
    };
    struct List {
        std::vector<Entry> entries;
        std::uint64_t next = 1;
    };

public:
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
        Registration& operator=(Registration&& o) noexcept
        {
            if (this != &o) {
                remove();
                list_ = std::move(o.list_);
                id_ = std::exchange(o.id_, 0);
            }
            return *this;
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { remove(); }

        // Takes the callback back now.
        void remove()
        {
            if (const std::shared_ptr<List> list = list_.lock())
                std::erase_if(list->entries, [this](const Entry& e) { return e.id == id_; });
            list_.reset();
            id_ = 0;
        }

    private:
        friend class Listeners;
        Registration(const std::shared_ptr<List>& list, std::uint64_t id) : list_(list), id_(id) {}
        std::weak_ptr<List> list_;
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] Registration add(std::function<void(A...)> call)
    {
        const std::uint64_t id = list_->next++;
        list_->entries.push_back({id, std::move(call)});
        return Registration(list_, id);
    }

    // Tells every callback registered now, in the order of registration.
    void operator()(A... args) const
    {
        const std::shared_ptr<List> list = list_;
        std::vector<std::uint64_t> ids;
        ids.reserve(list->entries.size());
        for (const Entry& e : list->entries)
            ids.push_back(e.id);
        for (std::uint64_t id : ids)
            for (const Entry& e : list->entries)
                if (e.id == id) {
                    const std::function<void(A...)> call = e.call; // the entry may go while it runs
                    call(args...);
                    break;
                }
    }

    std::size_t size() const { return list_->entries.size(); }

private:
    std::shared_ptr<List> list_ = std::make_shared<List>();
};
