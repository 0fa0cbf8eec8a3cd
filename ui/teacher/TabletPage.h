#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>


#include "ui/browser/LoadableServedDrill.h"
#include "ui/teacher/QrCodeView.h"

namespace mirute {

// タブレット: the drill served to the pupils' own devices while the teacher
// has it on: the address to open, its QR code, and how many pages are
// connected.
class TabletPage : public QWidget {
public:
    // Makes the served drill at the first start; nullptr with the reason
    // when it cannot.
    using MakeServedDrill = std::function<std::unique_ptr<LoadableServedDrill>(std::string& error)>;
    explicit TabletPage(MakeServedDrill make, QWidget* parent = nullptr);
    ~TabletPage() override;

    void Start();
    void Stop();
    // Where it listens: every address of the machine on the teacher's port
    // unless told otherwise (a test keeps to the loopback).
    void ListenOn(const std::string& address, int port)
    {
        listenAddress_ = address;
        listenPort_ = port;
    }

    QPushButton* StartButton() const { return start_; }
    QPushButton* StopButton() const { return stop_; }
    QLabel* AddressText() const { return address_; }
    QLabel* PagesText() const { return pages_; }
    QrCodeView* Code() const { return code_; }
    LoadableServedDrill* Served() const { return served_.get(); }

private:
    void ShowPages(int pages);

    MakeServedDrill make_;
    std::string listenAddress_;   // empty: every address
    int listenPort_ = 0;
    std::unique_ptr<LoadableServedDrill> served_;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* pages_ = nullptr;
    QrCodeView* code_ = nullptr;
};

}  // namespace mirute
