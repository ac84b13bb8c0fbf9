import QtQuick

// A small line drawing standing for one of the platform symbols the search
// screens name: "magnifyingglass", "xmark.circle.fill",
// "clock.arrow.circlepath", "trash", "globe", "arrow.up.right.square",
// "film", "play.fill", "checkmark", "chevron.left", "chevron.right",
// "exclamationmark.triangle".
Canvas {
    id: symbol
    property string name
    property color color: "white"
    property real size: 16

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    antialiasing: true

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        // Drawn on a 24 x 24 grid.
        ctx.scale(width / 24, height / 24)
        ctx.strokeStyle = symbol.color
        ctx.fillStyle = symbol.color
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.lineWidth = 2

        function circle(x, y, r) {
            ctx.beginPath()
            ctx.arc(x, y, r, 0, 2 * Math.PI)
            ctx.stroke()
        }
        function line(x1, y1, x2, y2) {
            ctx.beginPath()
            ctx.moveTo(x1, y1)
            ctx.lineTo(x2, y2)
            ctx.stroke()
        }
        function polyline(points) {
            ctx.beginPath()
            ctx.moveTo(points[0][0], points[0][1])
            for (let i = 1; i < points.length; ++i)
                ctx.lineTo(points[i][0], points[i][1])
            ctx.stroke()
        }

        switch (symbol.name) {
        case "magnifyingglass":
            ctx.lineWidth = 2.2
            circle(10, 10, 6.5)
            ctx.lineWidth = 2.6
            line(15, 15, 20.5, 20.5)
            break
        case "xmark.circle.fill":
            ctx.beginPath()
            ctx.arc(12, 12, 10, 0, 2 * Math.PI)
            ctx.fill()
            ctx.globalCompositeOperation = "destination-out"
            ctx.lineWidth = 2.2
            line(8.5, 8.5, 15.5, 15.5)
            line(15.5, 8.5, 8.5, 15.5)
            break
        case "clock.arrow.circlepath":
            ctx.lineWidth = 1.8
            ctx.beginPath()
            ctx.arc(12, 12, 8.5, Math.PI * 0.85, Math.PI * 2.75)
            ctx.stroke()
            polyline([[2.5, 11], [4.2, 14], [6.8, 11.5]])
            polyline([[12, 7.5], [12, 12], [15, 14]])
            break
        case "trash":
            ctx.lineWidth = 1.7
            line(4, 6.5, 20, 6.5)
            polyline([[9, 6.5], [9.5, 3.5], [14.5, 3.5], [15, 6.5]])
            polyline([[6, 6.5], [7, 20.5], [17, 20.5], [18, 6.5]])
            line(10, 10, 10, 17)
            line(14, 10, 14, 17)
            break
        case "globe":
            ctx.lineWidth = 1.6
            circle(12, 12, 9)
            ctx.beginPath()
            ctx.ellipse(7.8, 3, 8.4, 18)
            ctx.stroke()
            line(3, 12, 21, 12)
            line(4.6, 7.5, 19.4, 7.5)
            line(4.6, 16.5, 19.4, 16.5)
            break
        case "arrow.up.right.square":
            ctx.lineWidth = 1.7
            ctx.beginPath()
            ctx.roundedRect(3.5, 3.5, 17, 17, 3, 3)
            ctx.stroke()
            line(9, 15, 15.5, 8.5)
            polyline([[10, 8.5], [15.5, 8.5], [15.5, 14]])
            break
        case "film":
            ctx.lineWidth = 1.6
            ctx.beginPath()
            ctx.roundedRect(3, 3.5, 18, 17, 2.5, 2.5)
            ctx.stroke()
            line(7.5, 3.5, 7.5, 20.5)
            line(16.5, 3.5, 16.5, 20.5)
            line(7.5, 12, 16.5, 12)
            for (const y of [8, 12, 16]) {
                line(3, y, 7.5, y)
                line(16.5, y, 21, y)
            }
            break
        case "play.fill":
            ctx.beginPath()
            ctx.moveTo(7, 4)
            ctx.lineTo(20, 12)
            ctx.lineTo(7, 20)
            ctx.closePath()
            ctx.fill()
            break
        case "checkmark":
            ctx.lineWidth = 2.6
            polyline([[4.5, 12.5], [9.5, 17.5], [19.5, 6.5]])
            break
        case "chevron.left":
            ctx.lineWidth = 2.4
            polyline([[15, 5], [8, 12], [15, 19]])
            break
        case "chevron.right":
            ctx.lineWidth = 2.4
            polyline([[9, 5], [16, 12], [9, 19]])
            break
        case "exclamationmark.triangle":
            ctx.lineWidth = 1.8
            ctx.beginPath()
            ctx.moveTo(12, 3)
            ctx.lineTo(22, 20.5)
            ctx.lineTo(2, 20.5)
            ctx.closePath()
            ctx.stroke()
            ctx.lineWidth = 2.2
            line(12, 9, 12, 14)
            circle(12, 17.3, 0.4)
            break
        }
    }
}
