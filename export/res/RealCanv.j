// The canvas of exported Java applets: it maps the figure's world box onto
// its pixels, one scale for both axes (circles stay round) with y upwards,
// and draws in world coordinates. Like Utility.j it follows the applet's
// classes in the same source file and declares no imports.
class RealCanvas extends Canvas
{
    // Until the first box is set, and for a box that holds nothing.
    protected double worldXMin = -1;
    protected double worldYMin = -1;
    protected double worldXMax = 1;
    protected double worldYMax = 1;

    // The size assumed before the canvas is laid out.
    static final int DEFAULT_SIZE = 400;

    public RealCanvas()
    {
        setBackground(Color.white);
    }

    // The world box with a margin of that fraction of its extent on every
    // side. A box flat in one direction is opened to the other's extent.
    public void SetSlackBounds(double xmin, double ymin, double xmax, double ymax, double slack)
    {
        boolean finite = !Double.isNaN(xmin + ymin + xmax + ymax) && !Double.isInfinite(xmin + ymin + xmax + ymax);
        if (!finite || xmin > xmax || ymin > ymax)
        {
            xmin = -1;
            ymin = -1;
            xmax = 1;
            ymax = 1;
        }
        double width = xmax - xmin;
        double height = ymax - ymin;
        double size = Math.max(width, height);
        if (size <= 0)
            size = Math.max(1, Math.max(Math.abs(xmin), Math.abs(ymin)));
        if (width <= 0)
        {
            xmin -= size / 2;
            xmax += size / 2;
        }
        if (height <= 0)
        {
            ymin -= size / 2;
            ymax += size / 2;
        }
        double dx = (xmax - xmin) * slack;
        double dy = (ymax - ymin) * slack;
        worldXMin = xmin - dx;
        worldXMax = xmax + dx;
        worldYMin = ymin - dy;
        worldYMax = ymax + dy;
    }

    protected int PixelWidth()
    {
        int width = getSize().width;
        return width > 0 ? width : DEFAULT_SIZE;
    }

    protected int PixelHeight()
    {
        int height = getSize().height;
        return height > 0 ? height : DEFAULT_SIZE;
    }

    // Pixels per world unit.
    public double Scale()
    {
        return Math.min(PixelWidth() / (worldXMax - worldXMin), PixelHeight() / (worldYMax - worldYMin));
    }

    public double ToPixelX(double x)
    {
        return PixelWidth() / 2.0 + (x - (worldXMin + worldXMax) / 2) * Scale();
    }

    public double ToPixelY(double y)
    {
        return PixelHeight() / 2.0 - (y - (worldYMin + worldYMax) / 2) * Scale();
    }

    public double ToWorldX(double px)
    {
        return (worldXMin + worldXMax) / 2 + (px - PixelWidth() / 2.0) / Scale();
    }

    public double ToWorldY(double py)
    {
        return (worldYMin + worldYMax) / 2 - (py - PixelHeight() / 2.0) / Scale();
    }

    // The world box the canvas shows, wider than the set one along the
    // canvas's longer side.
    public double VisibleXMin()
    {
        return ToWorldX(0);
    }

    public double VisibleXMax()
    {
        return ToWorldX(PixelWidth());
    }

    public double VisibleYMin()
    {
        return ToWorldY(PixelHeight());
    }

    public double VisibleYMax()
    {
        return ToWorldY(0);
    }

    static boolean Finite(double v)
    {
        return !Double.isNaN(v) && !Double.isInfinite(v);
    }

    protected void SetWidth(Graphics g, int width)
    {
        if (g instanceof Graphics2D)
            ((Graphics2D) g).setStroke(new BasicStroke(Math.max(1, width)));
    }

    public void DrawString(Graphics g, double x, double y, String text)
    {
        if (!Finite(x) || !Finite(y))
            return;
        g.drawString(text, (int) Math.round(ToPixelX(x)) + 4, (int) Math.round(ToPixelY(y)) - 4);
    }

    // A circle of the radius in world units, a disc when filled.
    public void DrawCircle(Graphics g, double x, double y, double r, int filled, int width)
    {
        if (!Finite(x) || !Finite(y) || !Finite(r))
            return;
        double radius = Math.abs(r) * Scale();
        int left = (int) Math.round(ToPixelX(x) - radius);
        int top = (int) Math.round(ToPixelY(y) - radius);
        int diameter = Math.max(1, (int) Math.round(2 * radius));
        if (filled != 0)
            g.fillOval(left, top, diameter, diameter);
        else
        {
            SetWidth(g, width);
            g.drawOval(left, top, diameter, diameter);
            SetWidth(g, 1);
        }
    }

    // A point: a disc whose radius is the point's size in pixels, as the
    // drawing shows it, whatever the figure's scale.
    public void DrawPoint(Graphics g, double x, double y, double size)
    {
        if (!Finite(x) || !Finite(y) || !Finite(size))
            return;
        double radius = Math.max(1, Math.abs(size));
        int left = (int) Math.round(ToPixelX(x) - radius);
        int top = (int) Math.round(ToPixelY(y) - radius);
        int diameter = (int) Math.round(2 * radius);
        g.fillOval(left, top, diameter, diameter);
    }

    public void DrawLine(Graphics g, double x1, double y1, double x2, double y2, int width)
    {
        if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2))
            return;
        SetWidth(g, width);
        g.drawLine((int) Math.round(ToPixelX(x1)), (int) Math.round(ToPixelY(y1)), (int) Math.round(ToPixelX(x2)),
                   (int) Math.round(ToPixelY(y2)));
        SetWidth(g, 1);
    }

    // The line a x + b y + c = 0 across the whole canvas.
    public void DrawInfiniteLine(Graphics g, double a, double b, double c)
    {
        double norm = a * a + b * b;
        if (!(norm > 0) || !Finite(norm) || !Finite(c))
            return;
        double cx = (VisibleXMin() + VisibleXMax()) / 2;
        double cy = (VisibleYMin() + VisibleYMax()) / 2;
        double offset = (a * cx + b * cy + c) / norm;
        double footX = cx - a * offset;
        double footY = cy - b * offset;
        double length = Math.sqrt(norm);
        double w = VisibleXMax() - VisibleXMin();
        double h = VisibleYMax() - VisibleYMin();
        double reach = Math.sqrt(w * w + h * h) + 1;
        DrawLine(g, footX - b / length * reach, footY + a / length * reach, footX + b / length * reach,
                 footY - a / length * reach, 1);
    }

    public void DrawPolygon(Graphics g, double[] xs, double[] ys, int count, int filled)
    {
        count = Math.min(count, Math.min(xs.length, ys.length));
        int[] px = new int[count];
        int[] py = new int[count];
        int n = 0;
        for (int i = 0; i < count; ++i)
        {
            if (!Finite(xs[i]) || !Finite(ys[i]))
                continue;
            px[n] = (int) Math.round(ToPixelX(xs[i]));
            py[n] = (int) Math.round(ToPixelY(ys[i]));
            ++n;
        }
        if (n == 0)
            return;
        if (filled != 0)
            g.fillPolygon(px, py, n);
        else
            g.drawPolygon(px, py, n);
    }

    // Powers as the figure's engine computes them: a base that counts as
    // zero gives plus infinity for a negative exponent and 0 where the power
    // overflows; a negative base gives a real number only for an integer
    // exponent; at infinities the limits with a sign, NaN where none.
    public static double safePow(double base, double exponent)
    {
        if (Double.isNaN(base) || Double.isNaN(exponent))
            return Double.NaN;
        if (base == Double.POSITIVE_INFINITY)
            return exponent < 0 ? 0 : exponent == 0 ? 1 : Double.POSITIVE_INFINITY;
        if (base == Double.NEGATIVE_INFINITY)
        {
            if (Double.isInfinite(exponent) || exponent != Math.floor(exponent))
                return Double.NaN;
            if (exponent == 0)
                return 1;
            if (exponent < 0)
                return 0;
            return exponent % 2 == 0 ? Double.POSITIVE_INFINITY : Double.NEGATIVE_INFINITY;
        }
        boolean nearZero = Math.abs(base) < 1e-12;
        if (Double.isInfinite(exponent))
        {
            boolean growing = exponent > 0;
            if (nearZero)
                return growing ? 0 : Double.POSITIVE_INFINITY;
            if (base == 1)
                return Double.NaN;
            if (base > 0)
                return (base > 1) == growing ? Double.POSITIVE_INFINITY : 0;
            return base > -1 && growing ? 0 : Double.NaN;
        }
        if (nearZero && exponent < 0)
            return Double.POSITIVE_INFINITY;
        if (exponent == 0)
            return 1;
        double result = Math.pow(base, exponent);
        if (nearZero && exponent > 0 && Double.isInfinite(result))
            return 0;
        return result;
    }
}
