#pragma once

#include <QImage>
#include <QWidget>

// A picture control: shows one image, stretched to the control's size
// without keeping the aspect ratio, or at its own size with the control
// sizing itself to it. Reports clicks.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Stretch, AutoSize, Natural };
    PictureBox(QWidget* parent, Fit fit);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    // The size the image is stretched to, or an invalid size when the image
    // is shown at its own size.
    QSize shownSize() const { return m_fit == Fit::Stretch ? size() : QSize(); }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Fit m_fit;
    QImage m_image;
};
