/*
 * Puts a Qt WebEngine view behind the QtWebBrowser interface and hands it out through one exported
 * C function, so a caller needs only that interface and the function's unmangled name.
 */
#include "online/QtWebBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineHttpRequest>
#include <QWebEngineView>

namespace {

// The browser as Qt's web engine gives it: one web view that fills the widget.
class QtEngineBrowser final : public QtWebBrowser {
public:
    explicit QtEngineBrowser(QWidget* parent) : QtWebBrowser(parent), view_(new QWebEngineView(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
    }

    void Load(const QUrl& url, const QByteArray& authorization) override
    {
        QWebEngineHttpRequest request(url);
        // An empty value leaves the header out altogether, so the page is asked for without
        // credentials.
        if (!authorization.isEmpty())
            request.setHeader(QByteArrayLiteral("Authorization"), authorization);
        view_->load(request);
    }

private:
    QWebEngineView* view_;
};

}  // namespace

extern "C" Q_DECL_EXPORT QtWebBrowser* CreateWebBrowser(QWidget* parent)
{
    return new QtEngineBrowser(parent);
}
